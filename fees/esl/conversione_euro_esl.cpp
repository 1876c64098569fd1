#include "conversione_euro_esl.h"

#include "conversione_euro.h"
#include "file_caso_esl.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

CasoESL CasoESLInEuro(const CasoESL& lire) {
    CasoESL euro = lire;
    euro.Acconti.Acconti = LireInEuro(lire.Acconti.Acconti);
    for (int i = 1; i <= euro.NumeroLottiESL; ++i) {
        LottoESL& lotto = euro.Lotti[i];
        lotto.ImportoProgettazioneESL = LireInEuro(lire.Lotti[i].ImportoProgettazioneESL);
        lotto.ImportoDirezioneLavoriESL = LireInEuro(lire.Lotti[i].ImportoDirezioneLavoriESL);
    }
    return euro;
}

void ConversioneEuroESL(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    const CasoESL euro = CasoESLInEuro(LeggiCasoESL(dati));
    RecordCasoESL(datiEuro, euro);
    ScriviRecordAcconti(datiEuro, euro.Acconti);
}

}  // namespace velto
