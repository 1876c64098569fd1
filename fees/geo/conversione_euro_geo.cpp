#include "conversione_euro_geo.h"

#include "file_caso_geo.h"
#include "lire_euro.h"

namespace velto {

namespace {

// The cost of surveys and tests, the design and directed amounts of every row.
void ImportiGEOInEuro(CasoGEO& caso) {
    caso.CostoIndagini = LireInEuro(caso.CostoIndagini);
    ImportiRigheInEuro(caso.Righe, caso.NumeroRighe, &RigaGEO::ImportoProgetto, &RigaGEO::ImportoDiretto);
}

}  // namespace

void ConversioneEuroGEO(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoGEO>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoGEO, RecordCasoGEO,
                                    ImportiGEOInEuro);
}

}  // namespace velto
