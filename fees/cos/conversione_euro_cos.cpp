#include "conversione_euro_cos.h"

#include "file_caso_cos.h"
#include "lire_euro.h"

namespace velto {

namespace {

// Each amount by itself: the Euro total is the converted Lire total, not the
// sum of the converted periods.
void ImportiCOSInEuro(CasoCOS& caso) {
    caso.ImportoTotale = LireInEuro(caso.ImportoTotale);
    for (int p = 1; p <= 5; ++p) caso.ImportiPeriodo[p] = LireInEuro(caso.ImportiPeriodo[p]);
    ImportiRigheInEuro(caso.Voci, caso.NumeroVoci, &VoceCOS::Importo);
}

}  // namespace

void ConversioneEuroCOS(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoCOS>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoCOS, RecordCasoCOS,
                                    ImportiCOSInEuro);
}

}  // namespace velto
