/*
 * Converts the saved appraisal case to Euro by handing the shared converter this case's reader,
 * its record writer and ImportiLottiInEuro.
 */
#include "conversione_euro_pes.h"

#include "conversione_euro.h"
#include "file_caso_pes.h"

namespace velto {

void ConversioneEuroPES(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoPES>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoPES, RecordCasoPES,
                                    ImportiLottiInEuro);
}

}  // namespace velto
