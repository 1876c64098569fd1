/*
 * Looks up a static-testing tariff table for an amount and turns the result into a fee or a shown
 * percentage. ValoreTabella finds the segment holding the amount and interpolates on it.
 * PercentualeApplicazioneCOS raises that value to the table's minimum, while the text variants
 * format it through Percentuale. The Tab. A variant chooses its lookup by the global fee code.
 */
#include "percentuali_cos.h"

#include <cstdint>

#include "decimali_percentuale.h"
#include "errore_file.h"
#include "tabella_a.h"
#include "tabella_a_2001.h"
#include "tariffa_cos.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

double ValoreTabella(const TabellaCOS& tabella, double importo) {
    const auto& A = tabella.Importi;
    const auto& V = tabella.Valori;
    // The reader gives every table 2 to 20 points, so A[1] exists and N - 1 is at least 1.
    const std::size_t N = A.size();
    std::size_t j = 1;  // 0-based: the first point at or above the amount, the last one at most
    while (j < N - 1 && importo > A[j]) ++j;
    // Up to the second point the table is flat at its value.
    if (importo <= A[1])
        return V[1];
    // At a point its own value, exactly.
    if (importo == A[j])
        return V[j];
    // With j == 1 (only when N is 2) the line stays flat at V[1], so V[0] is never used.
    const double precedente = j == 1 ? V[1] : V[j - 1];
    // Example: A = {0, 100, 200}, V = {x, 10, 6}, amount 150 gives j = 2, then 10 - 4 x 50 / 100 =
    // 8. An amount of 300 extrapolates to 10 - 4 x 200 / 100 = 2.
    return precedente - (precedente - V[j]) * (importo - A[j - 1]) / (A[j] - A[j - 1]);
}

void Percentuale(double importo, double& perc, std::string& testo) {
    std::int16_t decimali = 0;
    // The number of decimals depends on the amount unless Gen.DecimaliTabelle fixes it.
    DecimaliPercentuale(importo, decimali, Gen.DecimaliTabelle);
    FormattaNumero(perc, testo, decimali);
    // No space before "%", unlike the "0 %" of the zero shortcut.
    testo += "%";
}

}  // namespace

void PercentualeApplicazioneCOS(const TariffaCOS& tariffa, int periodo, double importo, double& risultato) {
    const TabellaCOS& tabella = tariffa.Tabella(periodo);
    risultato = ValoreTabella(tabella, importo);
    // The minimum is applied only here, not to the percentage text.
    if (risultato < tabella.Minimo)
        risultato = tabella.Minimo;
}

void PercentualeApplicazioneTestoCOS(const TariffaCOS& tariffa, int periodo, double importo, double& perc,
                                     std::string& testo) {
    // Returns before any table lookup, so a zero amount raises no error even for a period without
    // a table.
    if (importo == 0) {
        perc = 0;
        testo = "0 %";
        return;
    }
    perc = ValoreTabella(tariffa.Tabella(periodo), importo);
    if (perc < 0)
        throw ErroreFile(tariffa.File, "LA TABELLA DEL PERIODO TARIFFARIO " + std::to_string(periodo) +
                                           " DÀ UNA PERCENTUALE NEGATIVA OLTRE IL SUO ULTIMO IMPORTO");
    Percentuale(importo, perc, testo);
}

void PercentualeTabATestoCOS(std::string_view classe, std::string_view categoria, int decreto, double importo,
                             double& perc, std::string& testo) {
    // "CS1" takes the 1949 lookup, which formats its own text and handles zero itself.
    if (Gen.CodiceParcella == "CS1") {
        PercentualeTabATesto(classe, categoria, decreto, importo, perc, testo, Gen.DecimaliTabelle);
        return;
    }
    if (importo == 0) {
        perc = 0;
        testo = "0 %";
        return;
    }
    PercentualeTabA2001(importo, classe, categoria, perc);
    Percentuale(importo, perc, testo);
}

}  // namespace velto
