#include "conversione_euro_pdl.h"

#include "file_caso_pdl.h"

namespace velto {

namespace {

// The five amounts of every row and the three of every report of a row.
void ImportiPDLInEuro(CasoPDL& caso) {
    ImportiRigheInEuro(caso.Righe, caso.NumeroRighe, &RigaPDL::ImportoLavori, &RigaPDL::ImportoEspropri,
                       &RigaPDL::ImportoSuppletivi, &RigaPDL::ImportoEspropriPerizie, &RigaPDL::ImportoDirezioneLavori);
    for (int r = 1; r <= caso.NumeroRighe; ++r) {
        RigaPDL& riga = caso.Righe[r];
        ImportiRigheInEuro(riga.Perizie, riga.NumeroPerizie, &PeriziaPDL::PeriziaLavSup, &PeriziaPDL::PeriziaLavVar,
                           &PeriziaPDL::PeriziaEspropri);
    }
}

// The reader names the file in its errors.
CasoPDL LeggiCasoLire(LetturaDati& dati) { return LeggiCasoPDL(dati, "INP_PDL.DAP"); }

}  // namespace

void ConversioneEuroPDL(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoPDL>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoLire, RecordCasoPDL,
                                    ImportiPDLInEuro);
}

}  // namespace velto
