/*
 * Prints the whole site-safety statement from one case read into a StatoParcellaSIC.
 * CalcoloParcellaSIC keeps a fixed order: it sets the decimals and advances, then prints the
 * header and the works amounts. CalcolaBasi then fills the lot bases, per-item phase amounts,
 * totals and art. 13 multiplier that every service routine reads. Only after that are the five
 * services computed and their fees summed into the totals.
 */
#include "parcella_sic.h"

#include <cmath>
#include <string>

#include "compensi_accessori.h"
#include "file_caso_sic.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "onorari_sic.h"
#include "parcella_lotti.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "testi_parcella.h"
#include "velto_gen.h"

namespace velto {

namespace {

void StampaImporti(StatoParcellaSIC& stato) {
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    for (int lotto = 1; lotto <= stato.caso.NumeroLottiSIC; ++lotto) {
        const VoceCasoSIC& voce = stato.caso.Voci[lotto];
        // Signed sums: a negative design amount is the original design.
        double progetto = voce.ImportoProgettoVoceSIC;
        double eseguito = voce.ImportoEseguitoVoceSIC;
        // A lotto with neither amount is left out of the listing.
        if (progetto == 0 && eseguito == 0)
            continue;
        doc.riga(NumeroLotto(lotto) + " CLASSE/CATEGORIA    " +
                 TestoClasseCategoria(voce.ClasseVoceSIC, voce.CategoriaVoceSIC));
        if (progetto != 0) {
            // A negative design amount is printed as the original design, with its absolute value.
            doc.scrivi(5, progetto > 0 ? " - LAVORI DI PROGETTO" : " - LAVORI PROGETTO ORIGINARIO");
            double assoluto = std::fabs(progetto);
            doc.riga(48, ColonnaImporto(stato.Testo(assoluto), "LAVORI"));
        }
        if (eseguito > 0) {
            doc.scrivi(5, " - LAVORI ESEGUITI         ");
            doc.riga(48, ColonnaImporto(stato.Testo(eseguito), "LAVORI"));
        }
    }
}

void CalcolaBasi(StatoParcellaSIC& stato) {
    const CasoSIC& caso = stato.caso;
    for (int lotto = 1; lotto <= caso.NumeroLottiSIC; ++lotto) {
        SommaImportiLottoSIC(caso, lotto, stato.SommaProgettoLottoSIC[lotto], stato.SommaEseguitoLottoSIC[lotto]);
        // ImportiBaseLottoSIC can raise the lotto's design sum to the executed one for a "NORMALE"
        // statement, so the sums must be taken first.
        ImportiBaseLottoSIC(caso.TipoParcellaSIC, stato.SommaProgettoLottoSIC[lotto],
                            stato.SommaEseguitoLottoSIC[lotto], stato.Base1LottoSIC[lotto], stato.Base2LottoSIC[lotto],
                            stato.Base3LottoSIC[lotto]);
    }
    for (int v = 1; v <= caso.NumeroVociSIC; ++v) {
        const VoceCasoSIC& voce = caso.Voci[v];
        // Signed comparison: design -80,000,000 with executed 50,000,000 charges the design phase
        // on 50,000,000.
        stato.ImportoFaseProgettoVoceSIC[v] = voce.ImportoProgettoVoceSIC < voce.ImportoEseguitoVoceSIC
                                                  ? voce.ImportoEseguitoVoceSIC
                                                  : voce.ImportoProgettoVoceSIC;
        stato.ImportoFaseEsecuzioneVoceSIC[v] = voce.ImportoEseguitoVoceSIC;
        // The design total takes absolute values, while the executed total only takes amounts
        // above 2.
        stato.TotaleProgettoSIC += std::fabs(voce.ImportoProgettoVoceSIC);
        if (voce.ImportoEseguitoVoceSIC > 2)
            stato.TotaleEseguitoSIC += voce.ImportoEseguitoVoceSIC;
    }
    // The art. 13 base is the larger total, converted to Lire for a Euro case. CompensiAccessori
    // fills the multiplier and its text, which every service line uses, so this must run before
    // the services.
    double base = stato.TotaleProgettoSIC < stato.TotaleEseguitoSIC ? stato.TotaleEseguitoSIC : stato.TotaleProgettoSIC;
    if (!stato.lire)
        base = EuroInLire(base);
    CompensiAccessori(1, base, stato.MoltiplicatoreSIC, stato.TestoMoltiplicatoreSIC);
}

}  // namespace

void CalcoloParcellaSIC() {
    // The whole case is read before anything is printed.
    StatoParcellaSIC stato(LeggiCasoSIC(Gen.FileDati, Gen.CodiceParcella), Gen.CodiceParcella, Gen.InLire());
    Gen.ImpostaDecimaliImporti();
    ImpostaAcconti(Gen, stato.caso.Acconti);

    StampaIntestazione(Gen.NomeFileIntestazione, "Per le prestazioni previste dal D.Lgs 494/96 relative a :");
    StampaImporti(stato);
    CalcolaBasi(stato);
    Gen.CanaleDocumento.riga("========================== ONORARI E COMPENSI ==========================");

    std::string titoli[6];
    // A service gets its title when any item has '1' at its position. An empty title makes the
    // service routine print nothing, so its fee stays at the zero set below.
    for (int v = 1; v <= stato.caso.NumeroVociSIC; ++v)
        for (int s = 1; s <= 5; ++s)
            if (stato.caso.Voci[v].PrestazioniVoceSIC[s - 1] == '1')
                titoli[s] = kPrestazioniSIC[s].titolo;
    double onorari[6] = {};
    for (const int s : {1, 2, 3, 4, 5}) {
        if (s == 3 || s == 5)
            OnorarioFaseEsecuzioneSIC(stato, titoli[s], s, kPrestazioniSIC[s].aliquota, onorari[s]);
        else
            OnorarioFaseProgettoSIC(stato, titoli[s], s, kPrestazioniSIC[s].aliquota, onorari[s]);
    }

    const double totale = onorari[1] + onorari[2] + onorari[3] + onorari[4] + onorari[5];
    // The total is split into the part DividiPerCoefficiente derives with the multiplier and the
    // remainder, and both are printed by StampaTotali. Lire amounts are cut to whole Lire first.
    double senzaCompensi = DividiPerCoefficiente(totale, stato.MoltiplicatoreSIC);
    if (stato.lire)
        senzaCompensi = TagliaImporto(senzaCompensi);
    StampaTotali(senzaCompensi, totale - senzaCompensi);
}

}  // namespace velto
