/*
 * Reads and writes the public-works design case in one fixed item order, through LetturaDati and
 * ScritturaDati. LeggiCasoESL reads the header, then each lotto into Lotti[1] to Lotti[n] through
 * LeggiLotto, then the advances. RecordCasoESL writes the header and three records per lotto,
 * leaving the advances record to its own writer. Both loops start at 1, so Lotti[0] is never read
 * or written here.
 */
#include "file_caso_esl.h"

#include <string>

#include "file_dati.h"
#include "numeri_e_stringhe.h"
#include "tipi_lavori_edili.h"

namespace velto {

namespace {

void LeggiLotto(LetturaDati& lettura, LottoESL& lotto) {
    lotto.ClasseESL = CarattereSingolo(lettura.testo());
    // The comparison is lexical, so the character must be one of "1" to "9": an empty value, "0"
    // or any letter sorts outside that range and is refused.
    if (lotto.ClasseESL < "1" || lotto.ClasseESL > "9")
        lettura.rifiuta("VALE \"" + lotto.ClasseESL + "\", CHE NON È UNA CLASSE DELLA TARIFFA (DA 1 A 9)");
    lotto.CategoriaESL = CarattereSingolo(lettura.testo());
    lotto.ImportoProgettazioneESL = lettura.importo();
    lotto.ImportoDirezioneLavoriESL = lettura.importo();
    lotto.PrestazioniBaseESL = lettura.testo();
    lotto.PrestazioniIntegrativeESL = lettura.testo();
    // The bounds 0 to kMassimoAddettiESL match the staff box's own range, so a case outside that
    // range is refused at read time.
    lotto.AddettiESL = lettura.intero(0, kMassimoAddettiESL);
    lotto.MisureContabilitaESL = lettura.testo();
    lotto.CoefficienteTabEESL = lettura.reale();
    ControllaCoefficienteTabE(lettura, lotto.CoefficienteTabEESL);
}

}  // namespace

CasoESL LeggiCasoESL(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoESL(lettura);
}

CasoESL LeggiCasoESL(LetturaDati& lettura) {
    CasoESL caso;
    caso.TipologiaESL = lettura.testo();
    caso.NumeroLottiESL = lettura.intero();
    // The count bounds the loop below, which fills Lotti[1] to Lotti[n], so it is refused before
    // any lotto is read.
    if (caso.NumeroLottiESL < 0 || caso.NumeroLottiESL > kMassimoLottiESL) {
        lettura.rifiuta("VALE " + std::to_string(caso.NumeroLottiESL) + ", FUORI DAI LIMITI DEI LOTTI (DA 0 A " +
                        std::to_string(kMassimoLottiESL) + ")");
    }
    caso.CollaudoESL = lettura.testo();
    for (int i = 1; i <= caso.NumeroLottiESL; ++i) LeggiLotto(lettura, caso.Lotti[i]);
    // The advances are read last, after every lotto, as the file holds them.
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoESL(ScritturaDati& scrittura, const CasoESL& caso) {
    scrittura.record({caso.TipologiaESL, Voce::Intero(caso.NumeroLottiESL), caso.CollaudoESL});
    for (int i = 1; i <= caso.NumeroLottiESL; ++i) {
        const LottoESL& lotto = caso.Lotti[i];
        // The class and category pass through CarattereSingolo again, so each is written as the
        // single character LeggiLotto reads back.
        scrittura.record({CarattereSingolo(lotto.ClasseESL), CarattereSingolo(lotto.CategoriaESL),
                          lotto.ImportoProgettazioneESL, lotto.ImportoDirezioneLavoriESL});
        scrittura.record({lotto.PrestazioniBaseESL, lotto.PrestazioniIntegrativeESL, Voce::Intero(lotto.AddettiESL)});
        scrittura.record({lotto.MisureContabilitaESL, lotto.CoefficienteTabEESL});
    }
}

}  // namespace velto
