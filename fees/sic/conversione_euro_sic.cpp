#include "conversione_euro_sic.h"

#include "file_caso_sic.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Both amounts of every item.
void ImportiSICInEuro(CasoSIC& caso) {
    ImportiRigheInEuro(caso.Voci, caso.NumeroVociSIC, &VoceCasoSIC::ImportoProgettoVoceSIC,
                       &VoceCasoSIC::ImportoEseguitoVoceSIC);
}

// The reader checks the flags against the version being converted.
CasoSIC LeggiCasoLire(LetturaDati& dati) { return LeggiCasoSIC(dati, Gen.CodiceParcella); }

}  // namespace

void ConversioneEuroSIC(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoSIC>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoLire, RecordCasoSIC,
                                    ImportiSICInEuro);
}

}  // namespace velto
