#include "file_caso_agp.h"

#include <string>

#include "classe_categoria.h"
#include "errore_file.h"
#include "file_dati.h"
#include "vb.h"

namespace velto {

namespace {

void LeggiLotto(LetturaDati& lettura, const std::filesystem::path& file, int k, LottoAGP& lotto) {
    lotto.ClasseLotto = CarattereSingolo(lettura.testo());
    lotto.CategoriaLotto = CarattereSingolo(lettura.testo());
    lotto.ImportoLotto = lettura.reale();
    const std::string numero = "LOTTO " + std::to_string(k) + ": ";
    if (!ColonnaClasseCategoria(lotto.ClasseLotto, lotto.CategoriaLotto)) {
        throw ErroreFile(file.string(), numero + "CLASSE \"" + lotto.ClasseLotto + "\" E CATEGORIA \"" +
                                            lotto.CategoriaLotto + "\" NON PREVISTE DALLA TARIFFA");
    }
    if (lotto.ImportoLotto < 0) throw ErroreFile(file.string(), numero + "IMPORTO NEGATIVO");
}

}  // namespace

CasoAGP LeggiCasoAGP(const std::filesystem::path& file) {
    LetturaDati lettura(file);
    return LeggiCasoAGP(lettura, file);
}

CasoAGP LeggiCasoAGP(LetturaDati& lettura, const std::filesystem::path& file) {
    CasoAGP caso;
    caso.TipoDiAggiornamento = lettura.testo();
    caso.EsecutoreDellAggiornamento = lettura.testo();
    caso.PeriodoTariffario = lettura.testo();
    if (caso.PeriodoTariffario != "3" && caso.PeriodoTariffario != "4" && caso.PeriodoTariffario != "5") {
        throw ErroreFile(file.string(),
                         "PERIODO TARIFFARIO \"" + caso.PeriodoTariffario + "\" NON PREVISTO (3, 4 O 5)");
    }
    caso.NumeroLotti = lettura.intero();
    if (caso.NumeroLotti < 0 || caso.NumeroLotti > MassimoLottiAGP) {
        throw ErroreFile(file.string(), "NUMERO DI LOTTI " + std::to_string(caso.NumeroLotti) +
                                            " FUORI DAI LIMITI (DA 0 A " + std::to_string(MassimoLottiAGP) + ")");
    }
    for (int k = 1; k <= caso.NumeroLotti; ++k) LeggiLotto(lettura, file, k, caso.Lotti[k]);
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoAGP(ScritturaDati& scrittura, const CasoAGP& caso) {
    scrittura.record({caso.TipoDiAggiornamento, caso.EsecutoreDellAggiornamento, caso.PeriodoTariffario,
                      Voce::Intero(caso.NumeroLotti)});
    for (int k = 1; k <= caso.NumeroLotti; ++k) {
        const LottoAGP& lotto = caso.Lotti[k];
        scrittura.record({CarattereSingolo(lotto.ClasseLotto), CarattereSingolo(lotto.CategoriaLotto),
                          lotto.ImportoLotto});
    }
}

}  // namespace velto
