#include "conversione_euro_pes.h"

#include "conversione_euro.h"
#include "file_caso_pes.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

CasoPES CasoPESInEuro(const CasoPES& lire) {
    CasoPES euro = lire;
    euro.Acconti.Acconti = LireInEuro(lire.Acconti.Acconti);
    for (int k = 1; k <= euro.NumeroLotti; ++k) euro.Lotti[k].ImportoLotto = LireInEuro(lire.Lotti[k].ImportoLotto);
    return euro;
}

void ConversioneEuroPES(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    const CasoPES euro = CasoPESInEuro(LeggiCasoPES(dati));
    RecordCasoPES(datiEuro, euro);
    ScriviRecordAcconti(datiEuro, euro.Acconti);
}

}  // namespace velto
