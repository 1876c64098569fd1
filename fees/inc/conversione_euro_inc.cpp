/*
 * Plugs the chief-engineer case into the shared Lire-to-Euro conversion. LeggiCasoINC reads the
 * case, ImportiRigheInEuro converts both amounts of items 1 to NumeroVoci, and RecordCasoINC
 * writes the case back.
 */
#include "conversione_euro_inc.h"

#include "caso_inc.h"
#include "file_caso_inc.h"

namespace velto {

namespace {

// Both amounts of every item.
void ImportiINCInEuro(CasoINC& caso) {
    ImportiRigheInEuro(caso.Voci, caso.NumeroVoci, &VoceINC::ImportoProgetto, &VoceINC::ImportoEseguito);
}

}  // namespace

void ConversioneEuroINC(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoINC>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoINC, RecordCasoINC,
                                    ImportiINCInEuro);
}

}  // namespace velto
