#pragma once
// The names of the scales and the prices of the topographic-survey fee. The
// tariff gives them in Lire; in Euro the rates per hectare and the section
// prices are LireInEuro of their Lire values, worked out at every
// calculation, while the profile and benchmark prices have Euro values of
// their own.
#include <array>

#include "caso_rpa.h"

namespace velto {

struct TariffeRPA {
    std::array<const char*, ScaleRPA> NOME_SCALA{};
    std::array<double, ScaleRPA> TARIFFA_ETTARO{};
    std::array<double, ProfiliRPA> TARIFFA_KM{};  // per km of profile
    double SEZIONE_BASE = 0;                      // per cross section
    double SEZIONE_METRO = 0;                     // per metre of width beyond 20 m
    double CAPISALDO = 0;                         // per GPS benchmark point
};

// The prices in Lire (`lire`) or in Euro.
TariffeRPA CompilaTariffeRPA(bool lire);

}  // namespace velto
