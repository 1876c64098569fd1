#pragma once
// The rates of the building-survey fee. The tariff gives them in Lire; in
// Euro each is LireInEuro of its Lire value, worked out at every
// calculation: the rates are converted, never the amounts.
#include <array>

#include "caso_rim.h"

namespace velto {

struct TariffeRIM {
    // Per m2 of plan, by scale index.
    std::array<double, ScaleRIM> TARIFFA_PIANTA_REG{};
    std::array<double, ScaleRIM> TARIFFA_PIANTA_IRR{};
    double TARIFFA_PRO_REG = 0;  // per m2 of elevation
    double TARIFFA_PRO_IRR = 0;
    double TARIFFA_SEZ_REG = 0;  // per m3 of section
    double TARIFFA_SEZ_IRR = 0;
    double COMPENSO_PIANO = 0;      // per floor surveyed
    double COMPENSO_PROSPETTO = 0;  // per elevation surveyed
};

// The rates in Lire (`lire`) or in Euro.
TariffeRIM CompilaTariffeRIM(bool lire);

}  // namespace velto
