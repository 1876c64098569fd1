/*
 * Prints the works-amount lines of one row. Each amount is formatted with the money's decimals,
 * which rounds it in place to the shown value, then the line ends.
 */
#include "stampa_importi_riga.h"

#include "stampa_voci.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

void StampaLineaImportoPDL(std::string_view etichetta, double& importo) {
    std::string testo;
    FormattaNumero(importo, testo, Gen.DecimaliImporti);
    Gen.CanaleDocumento.scrivi(2, etichetta);
    Gen.CanaleDocumento.scrivi(48, ColonnaImporto(testo, "LAVORI"));
    Gen.CanaleDocumento.fineRiga();
}

void StampaImportiRigaPDL(RigaPDL& riga, const std::string& TipoParcella) {
    // Amounts of 3 or less, negatives included, print no line.
    if (riga.ImportoLavori > 3)
        StampaLineaImportoPDL(" - Lavori di progetto", riga.ImportoLavori);
    if (riga.ImportoEspropri != 0)
        StampaLineaImportoPDL(" - Espropriazioni", riga.ImportoEspropri);
    if (riga.ImportoSuppletivi != 0)
        StampaLineaImportoPDL(" - Lavori suppletivi", riga.ImportoSuppletivi);
    if (riga.ImportoEspropriPerizie != 0)
        StampaLineaImportoPDL(" - Espropri in perizia", riga.ImportoEspropriPerizie);
    if (riga.ImportoDirezioneLavori > 3) {
        // Only the label depends on the fee type; the amount is the same.
        StampaLineaImportoPDL(TipoParcella == "CONSUNTIVA" ? " - Importo consuntivo lordo" : " - Lavori diretti",
                              riga.ImportoDirezioneLavori);
    }
}

}  // namespace velto
