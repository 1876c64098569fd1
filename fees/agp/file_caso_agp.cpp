/*
 * Reads and writes the price-update case file in its fixed item order: three texts and the lotto
 * count, then class, category and amount of each lotto, then the advances record. Each check
 * refuses through the reader right after the item it concerns, so the error names that item.
 * Writing covers items 1 and 2 only, mirroring their reading.
 */
#include "file_caso_agp.h"

#include <string>

#include "classe_categoria.h"
#include "file_dati.h"
#include "numeri_e_stringhe.h"
#include "testi_parcella.h"

namespace velto {

namespace {

void LeggiLotto(LetturaDati& lettura, LottoAGP& lotto) {
    // Only the first character of each text is kept, so a longer text is cut rather than refused.
    lotto.ClasseLotto = CarattereSingolo(lettura.testo());
    lotto.CategoriaLotto = CarattereSingolo(lettura.testo());
    // The class and category pair must have a tariff column; the message quotes the category, the
    // item just read.
    if (!ColonnaClasseCategoria(lotto.ClasseLotto, lotto.CategoriaLotto)) {
        lettura.rifiuta("VALE \"" + lotto.CategoriaLotto + "\", MA LA TARIFFA NON HA LA CLASSE E CATEGORIA " +
                        TestoClasseCategoria(lotto.ClasseLotto, lotto.CategoriaLotto));
    }
    lotto.ImportoLotto = lettura.importo();
    if (lotto.ImportoLotto < 0)
        lettura.rifiuta("È UN IMPORTO NEGATIVO");
}

}  // namespace

CasoAGP LeggiCasoAGP(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoAGP(lettura);
}

CasoAGP LeggiCasoAGP(LetturaDati& lettura) {
    CasoAGP caso;
    caso.TipoDiAggiornamento = lettura.testo();
    caso.EsecutoreDellAggiornamento = lettura.testo();
    caso.PeriodoTariffario = lettura.testo();
    if (caso.PeriodoTariffario != "3" && caso.PeriodoTariffario != "4" && caso.PeriodoTariffario != "5") {
        lettura.rifiuta("VALE \"" + VoceCitata(caso.PeriodoTariffario) +
                        "\", CHE NON È UN PERIODO DELL'AGGIORNAMENTO PREZZI (3, 4 O 5)");
    }
    caso.NumeroLotti = lettura.intero();
    // Checked before the loop, which reads that many lotti into an array of 21 elements.
    if (caso.NumeroLotti < 0 || caso.NumeroLotti > MassimoLottiAGP) {
        lettura.rifiuta("VALE " + std::to_string(caso.NumeroLotti) + ", FUORI DAI LIMITI DEI LOTTI (DA 0 A " +
                        std::to_string(MassimoLottiAGP) + ")");
    }
    // Lotti go from index 1, as the case numbers them; element 0 stays as built.
    for (int k = 1; k <= caso.NumeroLotti; ++k) LeggiLotto(lettura, caso.Lotti[k]);
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoAGP(ScritturaDati& scrittura, const CasoAGP& caso) {
    scrittura.record({caso.TipoDiAggiornamento, caso.EsecutoreDellAggiornamento, caso.PeriodoTariffario,
                      Voce::Intero(caso.NumeroLotti)});
    for (int k = 1; k <= caso.NumeroLotti; ++k) {
        const LottoAGP& lotto = caso.Lotti[k];
        // CarattereSingolo again on writing, so one character per text reaches the file whatever
        // is held in memory.
        scrittura.record(
            {CarattereSingolo(lotto.ClasseLotto), CarattereSingolo(lotto.CategoriaLotto), lotto.ImportoLotto});
    }
}

}  // namespace velto
