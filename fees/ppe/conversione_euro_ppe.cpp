#include "conversione_euro_ppe.h"

#include "caso_ppe.h"
#include "conversione_euro.h"
#include "file_caso_ppe.h"
#include "file_dati.h"
#include "lire_euro.h"

namespace velto {

void ConversioneEuroPPE(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    CasoPPE caso = LeggiCasoPPE(dati);
    caso.Acconti.Acconti = LireInEuro(caso.Acconti.Acconti);
    RecordCasoPPE(datiEuro, caso);
    ScriviRecordAcconti(datiEuro, caso.Acconti);
    CasoCorrentePPE = caso;
}

}  // namespace velto
