#pragma once
// A price-update case as its file holds it: how the prices were updated,
// whether the art. 23-b increase is due, the tariff period and up to twenty
// lotti, each with its class, category and updated works amount.
//
// The lotto table is indexed from 1 as the case numbers them; element 0 is
// never a lotto.
#include <array>
#include <cstdint>
#include <string>

#include "record_acconti.h"

namespace velto {

inline constexpr int MassimoLottiAGP = 20;

struct LottoAGP {
    // One character each; the category of classes "5" and "8" is whatever
    // the class dialog gave (a blank) and is never used.
    std::string ClasseLotto = " ";
    std::string CategoriaLotto = " ";
    double ImportoLotto = 0;  // whole Lire, or Euro with two decimals
};

struct CasoAGP {
    // "SEMPLICE AGGIORNAMENTO" or "NUOVE ANALISI".
    std::string TipoDiAggiornamento = "SEMPLICE AGGIORNAMENTO";
    // "SI": the update is not the design author's, so the art. 23-b increase
    // is due. The window asks the opposite question: its "SI" stores "NO".
    std::string EsecutoreDellAggiornamento = "NO";
    std::string PeriodoTariffario = "5";  // "3", "4" or "5"
    std::int16_t NumeroLotti = 0;
    std::array<LottoAGP, MassimoLottiAGP + 1> Lotti{};
    RecordAcconti Acconti;  // the last line of the file
};

}  // namespace velto
