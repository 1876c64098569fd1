#pragma once
// The seven computed items of the permanent-load dialog, in kg/m2, each from
// the option selected in its panel and the panel's boxes, cut to a whole
// number by FormattaNumero with 0 decimals (the fraction dropped, a tail of
// nines carried). An option index of -1 (0 for the arrays that start at 1)
// means none selected: the item is 0, snow keeping its altitude term.
#include <array>
#include <optional>

namespace velto {

// Snow: zone 1 "Zona I" (90), 2 "Zona II" (60), 0 none; altitude in m, slope
// in degrees: (Z + 0.15 (altitude - 300)) (1 - 0.025 (slope - 20)), each
// excess counting only above its threshold.
double CaricoNeve(int optNeve, double dfAltezza, double dfInclinazione);
// Roof covering: optManto 0 to 7 from the table, 8 the typed dfManto.
double CaricoManto(int optManto, double dfManto);
// Screed: optMassetto 0 to 3 are 24, 13, 8, 4 kg/m2 per cm of their own box,
// 4 the typed dfMassetto(4).
double CaricoMassetto(int optMassetto, const std::array<double, 5>& dfMassetto);
// Ceiling: optSoffitto 0 and 1 are 20 and 12 per cm of dfIntonaco(0) and (1),
// 2 to 4 are 40, 50, 65, 5 the typed dfIntonaco(3) (index 2 unused).
double CaricoSoffitto(int optSoffitto, const std::array<double, 4>& dfIntonaco);
// Partitions: optTramezzi 1 is weight x 1.5 x height x length / area from
// dfTramezzi(1) to (4), 2 the typed dfTramezzi(0). No value (the item stays
// as it is) for an area of 0 or less with option 1.
std::optional<double> CaricoTramezzi(int optTramezzi, const std::array<double, 5>& dfTramezzi);
// Waterproofing: optImper 0 and 1 are 25 and 10, 2 the typed dfImper.
double CaricoImpermeabilizzazione(int optImper, double dfImper);
// Flooring: optPAV 0 to 16 from the table, 13 the typed dfPavimento.
double CaricoPavimentazione(int optPAV, double dfPavimento);

// The loads of the options that have a fixed one.
inline constexpr int kCarichiManto[] = {80, 130, 45, 90, 10, 5, 10, 20};
inline constexpr int kCarichiMassettoPerCm[] = {24, 13, 8, 4};
inline constexpr int kCarichiSoffitto[] = {40, 50, 65};  // options 2 to 4
// Options 0 to 16; option 13 (the typed value) has none.
inline constexpr int kCarichiPavimentazione[] = {40, 25, 45, 60, 65, 35, 30, 60, 60, 45, 80, 70, 200, 0, 100, 270, 100};
inline constexpr int kAltroPavimento = 13;

}  // namespace velto
