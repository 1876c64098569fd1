/*
 * Computes the design-phase services 1, 2 and 4 through the shared two-pass loop of
 * OnorarioServizioSIC. Each item is charged on the larger of its design and executed amounts, and
 * OnorarioMinimoSIC runs as the check after the first pass.
 */
#include "documento_parcella.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "onorari_sic.h"
#include "stampa_voci.h"
#include "velto_gen.h"
#include "voce_sic.h"

namespace velto {

namespace {

// The percentage base of a design-phase service: the lotto's Base2 for the
// D.M. 4-4-2001 version, its design sum for the 1949 tariff.
double BaseProgetto(const StatoParcellaSIC& stato, int lotto) {
    return stato.sc2 ? stato.Base2LottoSIC[lotto] : stato.SommaProgettoLottoSIC[lotto];
}

}  // namespace

void OnorarioFaseProgettoSIC(StatoParcellaSIC& stato, const std::string& titolo, int servizio, double aliquota,
                             double& onorario) {
    if (titolo.empty())
        return;
    OnorarioServizioSIC(
        stato, titolo, servizio, aliquota, onorario, stato.ImportoFaseProgettoVoceSIC,
        [&stato](int lotto) { return BaseProgetto(stato, lotto); },
        [&stato, &titolo](double& dovuto) { return OnorarioMinimoSIC(stato, titolo, dovuto); });
}

bool OnorarioMinimoSIC(StatoParcellaSIC& stato, const std::string& titolo, double& onorario) {
    // The service number is read from the numbered title: "4 - COORDINATORE ..." gives 4, whose
    // minimum is 1,500,000 Lire.
    const double minimoLire = kPrestazioniSIC[titolo[0] - '0'].minimo;
    double minimo = stato.lire ? minimoLire : LireInEuro(minimoLire);
    // A minimum equal to the computed fee keeps the computed fee.
    if (!(minimo * stato.MoltiplicatoreSIC > onorario))
        return false;
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.scrivi("  ONORARIO MINIMO  ");
    onorario = minimo * stato.MoltiplicatoreSIC;
    // Only a Lire minimum is cut to whole Lire; a Euro one stays as multiplied.
    if (stato.lire)
        onorario = TagliaImporto(onorario);
    std::string voce = stato.Testo(minimo) + stato.TestoMoltiplicatoreSIC + " =";
    StampaVoceImporto(doc, voce, onorario);
    return true;
}

}  // namespace velto
