#include "conversione_euro_rim.h"

#include "caso_rim.h"
#include "conversione_euro.h"
#include "file_caso_rim.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

void ConversioneEuroRIM(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    CasoRIM caso = LeggiCasoRIM(dati);
    caso.Acconti.Acconti = LireInEuro(caso.Acconti.Acconti);
    RecordCasoRIM(datiEuro, caso);
    ScriviRecordAcconti(datiEuro, caso.Acconti);
    CampiCasoRIM() = caso;
}

}  // namespace velto
