#include "conversione_euro_rpa.h"

#include "caso_rpa.h"
#include "conversione_euro.h"
#include "file_caso_rpa.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

void ConversioneEuroRPA(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    CasoRPA caso = LeggiCasoRPA(dati);
    caso.Acconti.Acconti = LireInEuro(caso.Acconti.Acconti);
    RecordCasoRPA(datiEuro, caso);
    ScriviRecordAcconti(datiEuro, caso.Acconti);
    CampiCasoRPA() = caso;
}

}  // namespace velto
