/*
 * Converts the saved Lire building-survey case through ConvertiCasoConAcconti with the case's own
 * reader and writer, then makes the converted case the module's current fields.
 */
#include "conversione_euro_rim.h"

#include "caso_rim.h"
#include "conversione_euro.h"
#include "file_caso_rim.h"

namespace velto {

void ConversioneEuroRIM(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    CampiCasoRIM() =
        ConvertiCasoConAcconti<CasoRIM>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoRIM, RecordCasoRIM);
}

}  // namespace velto
