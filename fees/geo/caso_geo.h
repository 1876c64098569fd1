#pragma once
// A geotechnical case as its file holds it: the kind of statement, the answer
// to the partial-assignment question, the lots (one subclass each) with their
// tariff periods, one row per lot period with its design and directed works
// amounts and its services, and the cost of surveys and tests.
//
// Tables are indexed from 1 as the case numbers them; element 0 is never a
// lot, a row or a period (UltimaRigaLotto[0] is 0, the row before lot 1).
// Lot L owns the rows UltimaRigaLotto[L - 1] + 1 to UltimaRigaLotto[L].
#include <array>
#include <cstdint>
#include <string>

#include "record_acconti.h"

namespace velto {

inline constexpr int kMassimoLottiGEO = 10;
inline constexpr int kMassimoRigheGEO = 20;
inline constexpr int kMassimoPeriodiGEO = 10;  // per lot

struct RigaGEO {
    std::string Sottoclasse;     // "1" to "4"
    std::string PeriodoRiga;     // "1" to "5"
    double ImportoProgetto = 0;  // negative: works of an earlier design, no fee
    double ImportoDiretto = 0;
    std::string TipoPrestazione = "T";  // "T" complete, "P" partial
    std::string ElencoPrestazioni;      // letters a..f joined by "+"
};

struct CasoGEO {
    std::string TipologiaParcella = "NORMALE";  // NORMALE, CONSUNTIVA, INTERROTTA, SCISSA
    std::string IncaricoParziale = "NO";
    std::int16_t NumeroLotti = 0;
    std::int16_t NumeroRighe = 0;
    std::array<std::int16_t, kMassimoLottiGEO + 1> PeriodiLotto{};
    std::array<std::int16_t, kMassimoLottiGEO + 1> UltimaRigaLotto{};
    // PeriodoLotto[L][j]: tariff period 1..5 of the j-th period of lot L.
    std::array<std::array<std::int16_t, kMassimoPeriodiGEO + 1>, kMassimoLottiGEO + 1> PeriodoLotto{};
    std::array<RigaGEO, kMassimoRigheGEO + 1> Righe{};
    double CostoIndagini = 0;
    RecordAcconti Acconti;  // line 7 of the file
};

}  // namespace velto
