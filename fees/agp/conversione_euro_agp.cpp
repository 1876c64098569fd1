/*
 * Runs the shared Lire-to-Euro case conversion with the price-update case reader, record writer
 * and lotto amount converter.
 */
#include "conversione_euro_agp.h"

#include "conversione_euro.h"
#include "file_caso_agp.h"

namespace velto {

void ConversioneEuroAGP(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoAGP>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoAGP, RecordCasoAGP,
                                    ImportiLottiInEuro);
}

}  // namespace velto
