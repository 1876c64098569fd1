#include "conversione_euro_coa.h"

#include "conversione_euro.h"
#include "file_caso_coa.h"
#include "file_dati.h"
#include "lire_euro.h"

namespace velto {

void ConversioneEuroCOA(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    CasoCOA caso = LeggiCasoCOA(dati);
    caso.Acconti.Acconti = LireInEuro(caso.Acconti.Acconti);
    caso.ImportoCOA = LireInEuro(caso.ImportoCOA);
    RecordCasoCOA(datiEuro, caso);
    ScriviRecordAcconti(datiEuro, caso.Acconti);
}

}  // namespace velto
