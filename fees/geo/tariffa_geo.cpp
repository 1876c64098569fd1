/*
 * Reads the geotechnical tariff file into a TariffaGEO and answers percentage lookups on the table
 * read. Each value is checked right after it is read, so a rejection falls on the item at fault.
 * LeggiTariffaGEO reads the labels and the breakpoints, then calls LeggiBlocco once per period
 * until the file ends. PercentualeTariffaGEO interpolates linearly between the breakpoints.
 * PercentualeProgettazioneGEO formats that result for the statement, and the works-direction
 * variant forwards to it. Lookup errors come after reading, so they throw through Rifiuta.
 */
#include "tariffa_geo.h"

#include <cstdint>

#include "decimali_percentuale.h"
#include "errore_file.h"
#include "file_dati.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// With n = 4 each subclass has P(1) plus one line of three percentages; every further line adds
// three breakpoints, hence the (n - 1) % 3 check.
constexpr int kPeriodi = 5;
constexpr int kMinimoPunti = 4;
constexpr int kMassimoPunti = 100;

std::string Numero(int n) { return std::to_string(n); }

// Reads one percentage: a negative value is rejected at the item just read, while 0 is accepted.
double Percentuale(LetturaDati& file) {
    const double p = file.reale();
    if (p < 0)
        file.rifiuta("È UNA PERCENTUALE NEGATIVA");
    return p;
}

// One period block: per subclass P(1), then three percentages a line.
std::array<std::vector<double>, 5> LeggiBlocco(LetturaDati& file, int n) {
    // Index 0 stays an empty vector, since subclasses are numbered 1 to 4; assign(n + 1, 0.0)
    // leaves slot 0 at 0 for the ramp below A(1).
    std::array<std::vector<double>, 5> blocco;
    for (int s = 1; s <= 4; ++s) {
        std::vector<double>& p = blocco[s];
        p.assign(n + 1, 0.0);
        p[1] = Percentuale(file);
        file.commentoTraVirgolette();
        // j runs 1, 4, 7, ... up to n - 1: for n = 7, j = 1 fills P(2..4), j = 4 fills P(5..7),
        // and j = 7 stops the loop.
        for (int j = 1; j <= n - 1; j += 3) {
            for (int k = 1; k <= 3; ++k) p[j + k] = Percentuale(file);
            file.commentoTraVirgolette();
        }
    }
    return blocco;
}

// The lookups run after reading, so this error names GEO.CFG, whatever path was read, and carries
// no line.
[[noreturn]] void Rifiuta(const std::string& motivo) { throw ErroreFile(kFileGEO, motivo); }

}  // namespace

// Stops at the first empty label: labels 1 and 3 with label 2 empty give 1, even though
// LeggiTariffaGEO demands blocks up to period 3.
int TariffaGEO::PeriodiConfigurati() const {
    int n = 0;
    while (n < kPeriodi && !Etichette[n + 1].empty()) ++n;
    return n;
}

TariffaGEO LeggiTariffaGEO(UsoTabella uso, const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Utente);
    TariffaGEO tariffa;
    // The highest period with a label. An empty label before it does not lower it, so every block
    // up to that period must be present.
    int ultimaEtichetta = 0;
    for (int p = 1; p <= kPeriodi; ++p) {
        // A label is a text like its comment: a number there means a line
        // missing above.
        tariffa.Etichette[p] = lettura.testoTraVirgolette();
        lettura.commentoTraVirgolette();
        if (!tariffa.Etichette[p].empty())
            ultimaEtichetta = p;
    }
    if (ultimaEtichetta == 0)
        lettura.rifiuta("CHIUDE LE CINQUE RIGHE DEI PERIODI, MA NESSUN PERIODO HA LA SUA ETICHETTA");
    // Example: n = 10 passes (10 - 1 = 9, a multiple of 3), while n = 9 and n = 103 are rejected.
    const int n = lettura.conteggio();
    if (n < kMinimoPunti || n > kMassimoPunti || (n - 1) % 3 != 0)
        lettura.rifiuta("VALE " + Numero(n) +
                        ": I PUNTI DELLA TABELLA VANNO DA 4 A 100 E DEVONO ESSERE 4, 7, 10, 13, ...");
    lettura.commentoTraVirgolette();
    // Importi[0] stays 0 as the left end of the first segment; A(1) may itself be 0, since only
    // negative amounts are rejected.
    tariffa.Importi.assign(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const double a = lettura.reale();
        if (a < 0)
            lettura.rifiuta("È UN IMPORTO NEGATIVO");
        // Equal breakpoints are rejected too, because a zero-width segment would divide by zero in
        // the lookup.
        if (i > 1 && a <= tariffa.Importi[i - 1])
            lettura.rifiuta("NON È MAGGIORE DELL'IMPORTO CHE LO PRECEDE");
        tariffa.Importi[i] = a;
        lettura.commentoTraVirgolette();
    }
    // Blocks are read while the file has content, so the number of blocks, not the labels, decides
    // which periods the lookup accepts.
    while (!lettura.fineFile()) {
        if (tariffa.Percentuali.size() == kPeriodi) {
            // The extra item is read first, so that the rejection points at it rather than at the
            // end of the fifth block.
            lettura.testo();
            lettura.rifiuta("SEGUE LE PERCENTUALI DEL QUINTO PERIODO, CHE SONO LE ULTIME");
        }
        tariffa.Percentuali.push_back(LeggiBlocco(lettura, n));
    }
    // Example: labels up to period 3 but only two blocks gives a message naming period 3 and
    // quoting its label.
    if (static_cast<int>(tariffa.Percentuali.size()) < ultimaEtichetta)
        lettura.rifiuta("CHIUDE IL FILE, MA MANCANO LE PERCENTUALI DEL PERIODO " +
                        Numero(static_cast<int>(tariffa.Percentuali.size()) + 1) + " (\"" +
                        VoceCitata(tariffa.Etichette[tariffa.Percentuali.size() + 1]) + "\")");
    SegnalaSeEsempio(lettura, uso);
    return tariffa;
}

double PercentualeTariffaGEO(const TariffaGEO& tariffa, int s, int periodo, double importo) {
    // A period that has a block but an empty label is still accepted here.
    if (periodo < 1 || periodo > static_cast<int>(tariffa.Percentuali.size()))
        Rifiuta("IL PERIODO TARIFFARIO " + Numero(periodo) + " NON HA LE SUE PERCENTUALI");
    if (s < 1 || s > 4)
        Rifiuta("LA SOTTOCLASSE " + Numero(s) + " NON È NELLA TABELLA");
    if (importo <= 0)
        return 0;
    const std::vector<double>& a = tariffa.Importi;
    // Taken as a copy, because p[1] is overwritten below and the table must stay as it was read.
    std::vector<double> p = tariffa.Percentuali[periodo - 1][s];
    const int n = static_cast<int>(a.size()) - 1;
    int i = 1;
    while (i <= n - 1 && importo > a[i]) ++i;
    const int k = i - 1;
    // Setting P(1) to P(2) turns 0..A(1) into a ramp from 0 up to P(2) and makes A(1)..A(2) flat.
    // Example with A = 0, 100, 200, 300, 400 and P(2..4) = 10, 8, 6: 50 gives 5; 250 gives 9 (k =
    // 2, i = 3); 500 gives 4 by extending the last segment; 800 would give -2 and throws.
    p[1] = p[2];
    // Breakpoints rise strictly and A(0) = 0 < importo: the segment is never empty.
    const double percentuale = p[k] - (p[k] - p[i]) * (importo - a[k]) / (a[i] - a[k]);
    if (percentuale < 0)
        Rifiuta("OLTRE L'ULTIMO IMPORTO DELLA TABELLA LA PERCENTUALE DEL PERIODO " + Numero(periodo) +
                " E DELLA SOTTOCLASSE " + Numero(s) + " SCENDEREBBE SOTTO ZERO");
    return percentuale;
}

void PercentualeProgettazioneGEO(const TariffaGEO& tariffa, int s, int periodo, double importo, double& percentuale,
                                 std::string& testo) {
    // Only an exact 0 skips the table. A negative amount still goes through the lookup, which
    // returns 0, and is then formatted.
    if (importo == 0) {
        percentuale = 0;
        testo = "0 %";
        return;
    }
    percentuale = PercentualeTariffaGEO(tariffa, s, periodo, importo);
    std::int16_t decimali = 0;
    DecimaliPercentuale(importo, decimali, Gen.DecimaliTabelle);
    FormattaNumero(percentuale, testo, decimali);
    testo += "%";
}

void PercentualeDirezioneLavoriGEO(const TariffaGEO& tariffa, int s, int periodo, const double& importo,
                                   double& percentuale, std::string& testo) {
    // Same lookup and formatting as for design, so a direction base of 0 also gives "0 %".
    PercentualeProgettazioneGEO(tariffa, s, periodo, importo, percentuale, testo);
}

}  // namespace velto
