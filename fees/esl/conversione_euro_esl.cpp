#include "conversione_euro_esl.h"

#include "file_caso_esl.h"
#include "lire_euro.h"

namespace velto {

namespace {

// Both amounts of every lotto, each from its own Lire value.
void ImportiESLInEuro(CasoESL& caso) {
    for (int i = 1; i <= caso.NumeroLottiESL; ++i) {
        LottoESL& lotto = caso.Lotti[i];
        lotto.ImportoProgettazioneESL = LireInEuro(lotto.ImportoProgettazioneESL);
        lotto.ImportoDirezioneLavoriESL = LireInEuro(lotto.ImportoDirezioneLavoriESL);
    }
}

}  // namespace

void ConversioneEuroESL(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoESL>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoESL, RecordCasoESL,
                                    ImportiESLInEuro);
}

}  // namespace velto
