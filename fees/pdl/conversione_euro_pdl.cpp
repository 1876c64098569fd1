#include "conversione_euro_pdl.h"

#include "conversione_euro.h"
#include "file_caso_pdl.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

CasoPDL CasoPDLInEuro(const CasoPDL& lire) {
    CasoPDL euro = lire;
    euro.Acconti.Acconti = LireInEuro(lire.Acconti.Acconti);
    for (int r = 1; r <= euro.NumeroRighe; ++r) {
        RigaPDL& riga = euro.Righe[r];
        for (double* importo : {&riga.ImportoLavori, &riga.ImportoEspropri, &riga.ImportoSuppletivi,
                                &riga.ImportoEspropriPerizie, &riga.ImportoDirezioneLavori})
            *importo = LireInEuro(*importo);
        for (int p = 1; p <= riga.NumeroPerizie; ++p) {
            PeriziaPDL& perizia = riga.Perizie[p];
            for (double* importo : {&perizia.PeriziaLavSup, &perizia.PeriziaLavVar, &perizia.PeriziaEspropri})
                *importo = LireInEuro(*importo);
        }
    }
    return euro;
}

void ConversioneEuroPDL(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    const CasoPDL euro = CasoPDLInEuro(LeggiCasoPDL(dati, "INP_PDL.DAP"));
    RecordCasoPDL(datiEuro, euro);
    ScriviRecordAcconti(datiEuro, euro.Acconti);
}

}  // namespace velto
