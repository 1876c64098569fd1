/*
 * Reads and writes the appraisal case file item by item: lot count, each lot's five items, then
 * the advances. Reading checks each item as it goes and rejects through rifiuta, while writing
 * emits items 1 and 2 in the same order so the file reads back.
 */
#include "file_caso_pes.h"

#include <string>

#include "decreti.h"
#include "file_dati.h"
#include "numeri_e_stringhe.h"

namespace velto {

namespace {

// Item order must match RecordCasoPES; changing one needs the same change in the other.
void LeggiLotto(LetturaDati& lettura, LottoPES& lotto) {
    lotto.PeriodoLotto = CarattereSingolo(lettura.testo());
    ControllaPeriodoTariffa(lettura, lotto.PeriodoLotto);
    lotto.ClasseLotto = CarattereSingolo(lettura.testo());
    const std::string& classe = lotto.ClasseLotto;
    // An empty text fails too, having size 0.
    if (classe.size() != 1 || classe[0] < '1' || classe[0] > '9')
        lettura.rifiuta("VALE \"" + lotto.ClasseLotto + "\", CHE NON È UNA CLASSE DELLA TABELLA F (DA 1 A 9)");
    lotto.TipoPeriziaLotto = lettura.testo();
    lotto.ImportoLotto = lettura.importo();
    if (lotto.ImportoLotto < 0)
        lettura.rifiuta("È UN IMPORTO NEGATIVO");
    lotto.DifficoltaLotto = lettura.reale(0, 25);
}

}  // namespace

CasoPES LeggiCasoPES(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoPES(lettura);
}

CasoPES LeggiCasoPES(LetturaDati& lettura) {
    CasoPES caso;
    caso.NumeroLotti = lettura.intero(0, kMassimoLottiPES);
    // Lots fill Lotti from index 1; a count of 0 reads no lot and goes straight to the advances.
    for (int k = 1; k <= caso.NumeroLotti; ++k) LeggiLotto(lettura, caso.Lotti[k]);
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoPES(ScritturaDati& scrittura, const CasoPES& caso) {
    scrittura.record({Voce::Intero(caso.NumeroLotti)});
    for (int k = 1; k <= caso.NumeroLotti; ++k) {
        const LottoPES& lotto = caso.Lotti[k];
        scrittura.record({CarattereSingolo(lotto.PeriodoLotto), CarattereSingolo(lotto.ClasseLotto),
                          lotto.TipoPeriziaLotto, lotto.ImportoLotto, lotto.DifficoltaLotto});
    }
}

}  // namespace velto
