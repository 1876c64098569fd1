/*
 * Converts a saved Lire condition-survey case to Euro by giving the shared conversion routine this
 * case's reader and record writer.
 */
#include "conversione_euro_stc.h"

#include "file_caso_stc.h"

namespace velto {

void ConversioneEuroSTC(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoSTC>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoSTC, RecordCasoSTC);
}

}  // namespace velto
