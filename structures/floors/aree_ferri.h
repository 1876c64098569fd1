#pragma once
// The bars of the lattice floor: the table of single bars and the area of
// one bar of each of the five kinds the window offers (cmbFERRI(1) to (5)):
// kinds 1 and 2 the integrative bottom bars, 3 the additional bottom bar,
// 4 and 5 the long and short top stubs.
//
// The design walks the span kinds with one candidate number k from 1 to 19
// and the stub kinds with another from 1 to 14. A kind whose list is empty
// takes part from its first candidate number, at 6 mm, one diameter up at
// each next k, and keeps its largest diameter beyond its range:
//   kind   1      2       3        4      5
//   k      1-6    7-12    13-19    1-7    8-14
//   mm     6-16   6-16    6-18     6-18   6-18
#include <array>
#include <string_view>

namespace velto {

struct Ferro {
    double diametro;  // mm
    std::string_view testo;
    double area;  // cm2, pi d^2 / 4 to two decimals
};

// clang-format off
inline constexpr std::array<Ferro, 7> kTabellaFerri = {{
    {6, "6", 0.28}, {8, "8", 0.50}, {10, "10", 0.79}, {12, "12", 1.13},
    {14, "14", 1.54}, {16, "16", 2.01}, {18, "18", 2.54},
}};
// clang-format on

// The area of one bar of kind `tipo` (1 to 5) at candidate number k, for the
// text of its list: empty, the automatic choice at k; "0", 0; otherwise the
// kind's diameter written exactly so (" 8", "08" and "8.0" are not "8"), or
// 0. Any other tipo gives 0.
double AreaFerro(int tipo, int k, std::string_view testo);

// The diameter of the single bar of the table whose area is exactly `area`;
// 0 for any other area.
double DiametroDaArea(double area);

}  // namespace velto
