#include "conversione_euro_inc.h"

#include "caso_inc.h"
#include "conversione_euro.h"
#include "file_caso_inc.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

void ConversioneEuroINC(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    CasoINC caso = LeggiCasoINC(dati);
    caso.Acconti.Acconti = LireInEuro(caso.Acconti.Acconti);
    for (int v = 1; v <= caso.NumeroVoci; ++v) {
        caso.Voci[v].ImportoProgetto = LireInEuro(caso.Voci[v].ImportoProgetto);
        caso.Voci[v].ImportoEseguito = LireInEuro(caso.Voci[v].ImportoEseguito);
    }
    RecordCasoINC(datiEuro, caso);
    ScriviRecordAcconti(datiEuro, caso.Acconti);
}

}  // namespace velto
