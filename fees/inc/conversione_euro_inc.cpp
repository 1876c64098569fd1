#include "conversione_euro_inc.h"

#include "caso_inc.h"
#include "file_caso_inc.h"
#include "lire_euro.h"

namespace velto {

namespace {

// Both amounts of every item.
void ImportiINCInEuro(CasoINC& caso) {
    for (int v = 1; v <= caso.NumeroVoci; ++v) {
        caso.Voci[v].ImportoProgetto = LireInEuro(caso.Voci[v].ImportoProgetto);
        caso.Voci[v].ImportoEseguito = LireInEuro(caso.Voci[v].ImportoEseguito);
    }
}

}  // namespace

void ConversioneEuroINC(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoINC>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoINC, RecordCasoINC,
                                    ImportiINCInEuro);
}

}  // namespace velto
