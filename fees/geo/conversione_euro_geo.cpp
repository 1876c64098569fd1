#include "conversione_euro_geo.h"

#include "conversione_euro.h"
#include "file_caso_geo.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

CasoGEO CasoGEOInEuro(const CasoGEO& lire) {
    CasoGEO euro = lire;
    euro.Acconti.Acconti = LireInEuro(lire.Acconti.Acconti);
    euro.CostoIndagini = LireInEuro(lire.CostoIndagini);
    for (int r = 1; r <= euro.NumeroRighe; ++r) {
        euro.Righe[r].ImportoProgetto = LireInEuro(lire.Righe[r].ImportoProgetto);
        euro.Righe[r].ImportoDiretto = LireInEuro(lire.Righe[r].ImportoDiretto);
    }
    return euro;
}

void ConversioneEuroGEO(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    const CasoGEO euro = CasoGEOInEuro(LeggiCasoGEO(dati));
    RecordCasoGEO(datiEuro, euro);
    ScriviRecordAcconti(datiEuro, euro.Acconti);
}

}  // namespace velto
