/*
 * Converts a saved Lire case to Euro through the shared template, then keeps the case read as the
 * run's current case.
 */
#include "conversione_euro_ppe.h"

#include "caso_ppe.h"
#include "file_caso_ppe.h"

namespace velto {

void ConversioneEuroPPE(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    CasoCorrentePPE =
        ConvertiCasoConAcconti<CasoPPE>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoPPE, RecordCasoPPE);
}

}  // namespace velto
