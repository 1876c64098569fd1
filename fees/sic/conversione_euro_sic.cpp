#include "conversione_euro_sic.h"

#include "conversione_euro.h"
#include "file_caso_sic.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"
#include "velto_gen.h"

namespace velto {

CasoSIC CasoSICInEuro(const CasoSIC& lire) {
    CasoSIC euro = lire;
    euro.Acconti.Acconti = LireInEuro(lire.Acconti.Acconti);
    for (int v = 1; v <= euro.NumeroVociSIC; ++v) {
        VoceCasoSIC& voce = euro.Voci[v];
        voce.ImportoProgettoVoceSIC = LireInEuro(voce.ImportoProgettoVoceSIC);
        voce.ImportoEseguitoVoceSIC = LireInEuro(voce.ImportoEseguitoVoceSIC);
    }
    return euro;
}

void ConversioneEuroSIC(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    const CasoSIC euro = CasoSICInEuro(LeggiCasoSIC(dati, Gen.CodiceParcella));
    RecordCasoSIC(datiEuro, euro);
    ScriviRecordAcconti(datiEuro, euro.Acconti);
}

}  // namespace velto
