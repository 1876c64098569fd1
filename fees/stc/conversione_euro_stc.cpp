#include "conversione_euro_stc.h"

#include "conversione_euro.h"
#include "file_caso_stc.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

void ConversioneEuroSTC(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    CasoSTC caso = LeggiCasoSTC(dati);
    caso.Acconti.Acconti = LireInEuro(caso.Acconti.Acconti);
    RecordCasoSTC(datiEuro, caso);
    ScriviRecordAcconti(datiEuro, caso.Acconti);
}

}  // namespace velto
