/*
 * Holds the currency, the threshold and the running fee total that the lot statements share, all
 * read from Gen once at construction. StampaImporti lists the lots and sets the art. 13 multiplier
 * from their sum in Lire. Parti splits each lot at the threshold of the last raise. Voce prints
 * and totals each fee. Totali prints the block, in which the accessory compensations are whatever
 * Voce has added beyond the fees passed to it.
 */
#include "parcella_lotti.h"

#include <algorithm>

#include "compensi_accessori.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

std::string NumeroLotto(int k) { return std::to_string(k) + " -"; }

ParcellaLotti::ParcellaLotti()
    : doc(Gen.CanaleDocumento),
      lire(Gen.InLire()),
      decimali(Gen.ImpostaDecimaliImporti()),
      soglia(lire ? kSogliaLire : LireInEuro(kSogliaLire)) {}

std::string ParcellaLotti::Testo(double& importo) const { return TestoNumero(importo, decimali); }

double ParcellaLotti::InLire(double importo) const { return lire ? importo : EuroInLire(importo); }

void ParcellaLotti::StampaImporti(int lotti, std::string_view etichetta,
                                  const std::function<std::string(int k)>& intestazione,
                                  const std::function<double&(int k)>& importo) {
    doc.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    double somma = 0;
    for (int k = 1; k <= lotti; ++k) {
        doc.riga(intestazione(k));
        // From here on the lot's amount is the one shown.
        double& lotto = importo(k);
        const std::string testo = Testo(lotto);
        doc.scrivi(5, etichetta);
        doc.riga(48, ColonnaImporto(testo, "LAVORI"));
        somma += lotto;
    }
    // The sum is made of the amounts as Testo left them, then converted, so art. 13 works in Lire
    // just as the tariff tables do.
    double sommaLire = InLire(somma);
    CompensiAccessori(1, sommaLire, moltiplicatore, testoMoltiplicatore);
}

void ParcellaLotti::Parti(double importo, bool ultimoAumento,
                          const std::function<void(double parte, double importoLire, bool divisa)>& parte) const {
    const double importoLire = InLire(importo);
    // For example, a Lire lot of 7,000,000,000 under the last raise gives two parts: 5,000,000,000
    // at the percentage of 5,000,000,000, then 2,000,000,000 at the percentage of 7,000,000,000.
    if (ultimoAumento && importo > soglia) {
        parte(soglia, kSogliaLire, true);
        parte(importo - soglia, importoLire, true);
    } else {
        // A Euro lot of exactly the threshold stands for 5,000,000,000 Lire:
        // converted back it lands a few Lire above and would lose the last raise.
        parte(importo, ultimoAumento ? std::min(importoLire, kSogliaLire) : importoLire, false);
    }
}

double ParcellaLotti::Voce(std::string voce, double onorario) {
    // Only Lire fees are cut here, so that totale sums what is printed.
    if (lire)
        onorario = TagliaImporto(onorario);
    StampaVoceImporto(doc, voce, onorario);
    totale += onorario;
    return onorario;
}

void ParcellaLotti::Totali(double onorari) const {
    if (lire)
        onorari = TagliaImporto(onorari);
    // totale includes every fee passed to Voce, so whatever exceeds onorari is the accessory
    // compensations.
    StampaTotali(onorari, totale - onorari);
}

}  // namespace velto
