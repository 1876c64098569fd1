#pragma once
// A topographic-survey case (fee code "RPA"): the hectares surveyed at six
// map scales with the difficulty surcharges a (slope in percent) and b to f
// of each scale, the km of longitudinal profile at two scale pairs, up to
// eighteen groups of cross sections (width and number) and the benchmark
// points surveyed with GPS. Surveyed quantities are not money: the case is
// the same in Lire and in Euro.
//
// The case fields are the module's: CampiCasoRPA() holds them for the whole
// run. The entry, the statement and the conversion read into them, and an
// entry with no case file starts from the values they hold.
#include <array>
#include <cstdint>

#include "record_acconti.h"

namespace velto {

// Scales by index: 1:200, 1:500, 1:1.000, 1:2.000, 1:5.000, 1:10.000.
inline constexpr int ScaleRPA = 6;
// Profiles by index: lengths 1:2.000 and heights 1:200, lengths 1:5.000 and
// heights 1:500.
inline constexpr int ProfiliRPA = 2;
inline constexpr int GruppiSezioniRPA = 18;

struct CasoRPA {
    std::array<double, ScaleRPA> ETTARI{};
    std::array<double, ScaleRPA> MAGG_A{};        // slope in percent, 0 = none
    std::array<std::int16_t, ScaleRPA> MAGG_B{};  // 0 or 1, as c to f
    std::array<std::int16_t, ScaleRPA> MAGG_C{};
    std::array<std::int16_t, ScaleRPA> MAGG_D{};
    std::array<std::int16_t, ScaleRPA> MAGG_E{};
    std::array<std::int16_t, ScaleRPA> MAGG_F{};
    std::array<double, ProfiliRPA> KM{};
    std::array<double, GruppiSezioniRPA> LARGHEZZA_SEZ{};  // metres
    std::array<std::int32_t, GruppiSezioniRPA> NUM_SEZ{};
    std::int32_t CAPISALDI = 0;

    RecordAcconti Acconti;  // line 28 of the file
};

// The five surcharge checks b to f of a scale row, in this order.
inline constexpr std::array<std::array<std::int16_t, ScaleRPA> CasoRPA::*, 5> kSpunteRPA = {
    &CasoRPA::MAGG_B, &CasoRPA::MAGG_C, &CasoRPA::MAGG_D, &CasoRPA::MAGG_E, &CasoRPA::MAGG_F};

// The module's case fields (see above); all zero at program start.
CasoRPA& CampiCasoRPA();

}  // namespace velto
