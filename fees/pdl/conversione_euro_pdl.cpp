#include "conversione_euro_pdl.h"

#include "file_caso_pdl.h"
#include "lire_euro.h"

namespace velto {

namespace {

// The five amounts of every row and the three of every report of a row.
void ImportiPDLInEuro(CasoPDL& caso) {
    for (int r = 1; r <= caso.NumeroRighe; ++r) {
        RigaPDL& riga = caso.Righe[r];
        for (double* importo : {&riga.ImportoLavori, &riga.ImportoEspropri, &riga.ImportoSuppletivi,
                                &riga.ImportoEspropriPerizie, &riga.ImportoDirezioneLavori})
            *importo = LireInEuro(*importo);
        for (int p = 1; p <= riga.NumeroPerizie; ++p) {
            PeriziaPDL& perizia = riga.Perizie[p];
            for (double* importo : {&perizia.PeriziaLavSup, &perizia.PeriziaLavVar, &perizia.PeriziaEspropri})
                *importo = LireInEuro(*importo);
        }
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
