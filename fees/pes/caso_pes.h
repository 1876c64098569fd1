#pragma once
// An appraisal case as its file holds it: up to twenty appraised lots in the
// order of entry, each with the tariff period in which it was appraised, its
// class of works, the kind of appraisal, the appraised amount and the
// increase for difficulty. The lots of one period are consecutive; the case
// keeps no other record of its periods, so two consecutive periods with one
// code are one period when read back.
//
// The lot table is indexed from 1 as the case numbers them; element 0 is
// never a lot.
#include <array>
#include <cstdint>
#include <string>

#include "record_acconti.h"

namespace velto {

inline constexpr int kMassimoLottiPES = 20;

struct LottoPES {
    std::string PeriodoLotto = " ";  // one character, "1" to "5"
    std::string ClasseLotto = " ";   // one character, "1" to "9"
    // "SOMMARIA", "PARTICOLAREGGIATA" or "ANALITICA" as chosen; a saved text
    // outside them is kept as it stands.
    std::string TipoPeriziaLotto;
    double ImportoLotto = 0;     // whole Lire, or Euro with two decimals
    double DifficoltaLotto = 0;  // increase in percent, 0 to 25
};

struct CasoPES {
    std::int16_t NumeroLotti = 0;
    std::array<LottoPES, kMassimoLottiPES + 1> Lotti{};
    RecordAcconti Acconti;  // the last line of the file
};

}  // namespace velto
