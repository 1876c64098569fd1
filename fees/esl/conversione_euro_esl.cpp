/*
 * Converts a saved ESL case to Euro by giving the shared ConvertiCasoConAcconti the case reader,
 * the record writer and a converter of each lotto's two amounts.
 */
#include "conversione_euro_esl.h"

#include "file_caso_esl.h"

namespace velto {

namespace {

// Both amounts of every lotto.
void ImportiESLInEuro(CasoESL& caso) {
    // The member pointers name the two fields converted for lotti 1 to NumeroLottiESL.
    ImportiRigheInEuro(caso.Lotti, caso.NumeroLottiESL, &LottoESL::ImportoProgettazioneESL,
                       &LottoESL::ImportoDirezioneLavoriESL);
}

}  // namespace

void ConversioneEuroESL(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoESL>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoESL, RecordCasoESL,
                                    ImportiESLInEuro);
}

}  // namespace velto
