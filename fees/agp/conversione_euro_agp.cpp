#include "conversione_euro_agp.h"

#include "conversione_euro.h"
#include "file_caso_agp.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

CasoAGP CasoAGPInEuro(const CasoAGP& lire) {
    CasoAGP euro = lire;
    euro.Acconti.Acconti = LireInEuro(lire.Acconti.Acconti);
    for (int k = 1; k <= euro.NumeroLotti; ++k) euro.Lotti[k].ImportoLotto = LireInEuro(lire.Lotti[k].ImportoLotto);
    return euro;
}

void ConversioneEuroAGP(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    const CasoAGP euro = CasoAGPInEuro(LeggiCasoAGP(dati));
    RecordCasoAGP(datiEuro, euro);
    ScriviRecordAcconti(datiEuro, euro.Acconti);
}

}  // namespace velto
