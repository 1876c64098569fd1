/*
 * Prints the summary section of a statement. StampaRiepilogo and StampaRiepilogoEL choose a fixed
 * list of row labels by the statement kind and pass it, with the amounts, to Riepilogo. Riepilogo
 * writes the banner, then one labelled fee-column line for each non-zero amount, pairing labels
 * and amounts by position. Each printed amount is rewritten with the value shown.
 */
#include "stampa_riepilogo.h"

#include <initializer_list>

#include "stampa_voci.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

using Righe = std::initializer_list<const char*>;

// Both entry points use this list for "GEO".
const Righe kRigheGEO = {"Per PROGETTAZIONE   ", "Per DIREZIONE LAVORI", "Per COMPENSI AGGIUNTIVI"};

void Riepilogo(std::span<double> importi, Righe righe) {
    const int16_t decimali = Gen.ImpostaDecimaliImporti();
    DocumentoParcella& documento = Gen.CanaleDocumento;
    documento.riga(Banner("RIEPILOGO"));
    // `i` walks `importi` in step with the labels. The loop stops when the span runs out, and
    // amounts beyond the last label are never printed.
    std::size_t i = 0;
    for (const char* etichetta : righe) {
        if (i >= importi.size())
            break;
        double& importo = importi[i++];
        // A zero amount skips its row but still uses up its label, so later labels stay paired
        // with their own amounts.
        if (importo == 0)
            continue;
        std::string testo;
        FormattaNumero(importo, testo, decimali);
        documento.scrivi(etichetta);
        documento.riga(56, ColonnaImporto(testo, "ONORARI"));
    }
}

}  // namespace

void StampaRiepilogo(std::span<double> importi, std::string_view tipo) {
    if (tipo == "PD")
        Riepilogo(importi, {"Per PROGETTAZIONE   ", "Per DIREZIONE LAVORI", "Per SORVEGLIANZA",
                            "Per MISURE E CONTABILITÀ", "Per REVISIONE PREZZI", "Per CERTIFICATO REGOLARE ESECUZIONE"});
    else if (tipo == "GEO")
        Riepilogo(importi, kRigheGEO);
    else
        Riepilogo(importi, {});
}

void StampaRiepilogoEL(std::span<double> importi, std::string_view tipo) {
    if (tipo == "EL")
        Riepilogo(importi, {"Per PROGETTAZIONE   ", "Per DIREZIONE LAVORI", "Per MISURE E CONTABILITÀ",
                            "Per CERTIFICATO REGOLARE ESECUZIONE"});
    else if (tipo == "GEO")
        Riepilogo(importi, kRigheGEO);
    else
        Riepilogo(importi, {});
}

}  // namespace velto
