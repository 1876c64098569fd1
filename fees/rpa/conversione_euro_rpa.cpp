/*
 * Converts the saved Lire case through the shared template with this fee's reader and writer, then
 * stores the result as the module's case fields.
 */
#include "conversione_euro_rpa.h"

#include "caso_rpa.h"
#include "conversione_euro.h"
#include "file_caso_rpa.h"

namespace velto {

void ConversioneEuroRPA(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    CampiCasoRPA() =
        ConvertiCasoConAcconti<CasoRPA>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoRPA, RecordCasoRPA);
}

}  // namespace velto
