#include "conversione_euro_cos.h"

#include "conversione_euro.h"
#include "file_caso_cos.h"
#include "file_dati.h"
#include "lire_euro.h"

namespace velto {

void ConversioneEuroCOS(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    CasoCOS caso = LeggiCasoCOS(dati);
    caso.Acconti.Acconti = LireInEuro(caso.Acconti.Acconti);
    caso.ImportoTotale = LireInEuro(caso.ImportoTotale);
    for (int p = 1; p <= 5; ++p) caso.ImportiPeriodo[p] = LireInEuro(caso.ImportiPeriodo[p]);
    for (int k = 1; k <= caso.NumeroVoci; ++k) caso.Voci[k].Importo = LireInEuro(caso.Voci[k].Importo);
    RecordCasoCOS(datiEuro, caso);
    ScriviRecordAcconti(datiEuro, caso.Acconti);
}

}  // namespace velto
