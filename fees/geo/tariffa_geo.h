#pragma once
// The geotechnical tariff of the user's file GEO.CFG: five period labels,
// n amount breakpoints in Lire shared by all periods, and for every period
// in use and every subclass 1 to 4 a percentage at each breakpoint. Every
// line ends with a comment between double quotes:
//
//   "label of period 1","comment"          five lines, "" for a period not in use
//   n,"comment"                            4 <= n <= 100, n - 1 a multiple of 3
//   A(i),"comment"                         n lines, ascending
//   then per period, per subclass 1 to 4:
//   P(1),"comment"                         one line (never used: see below)
//   P(j+1),P(j+2),P(j+3),"comment"         (n - 1) / 3 lines
//
// The file is read and checked whole once per entry or statement; the
// lookups then work on the table read:
//
//   const TariffaGEO tariffa = LeggiTariffaGEO(UsoTabella::Calcolo);
//   PercentualeProgettazioneGEO(tariffa, sottoclasse, periodo, base, perc, testo);
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tabelle_esempio.h"

namespace velto {

inline constexpr const char* kFileGEO = "GEO.CFG";

struct TariffaGEO {
    std::array<std::string, 6> Etichette{};  // [1..5]; [0] unused
    std::vector<double> Importi;             // A(0..n), A(0) = 0
    // Percentuali[p - 1][s][i]: period p, subclass s (1..4), breakpoint i
    // (0..n, P(0) = 0): one block per period, in period order.
    std::vector<std::array<std::vector<double>, 5>> Percentuali;

    // The periods in use for the case input: the labels up to the first
    // empty one (0 to 5).
    int PeriodiConfigurati() const;
};

// Reads and checks `file` whole. Throws ErroreFile naming it (and the item
// and its line) when it is missing or short, or when: a label or a comment
// is not a quoted text, every label is empty, n is out of its limits, a
// breakpoint is negative or not above the one before, a percentage is not a
// number or is negative, the blocks do not reach the last period with a
// label, or anything follows the fifth block. `uso`: what the table is read
// for, as its example notice says.
TariffaGEO LeggiTariffaGEO(UsoTabella uso, const std::filesystem::path& file = kFileGEO);

// The percentage of subclass `s` (1..4) and period `periodo` for `importo`
// Lire: a ramp from 0 up to A(1), the percentage at A(2) from A(1) to A(2)
// (the one written at A(1) is never used), linear between the breakpoints
// after it, and the last segment extended above A(n). No works (an amount not
// above 0) gives 0. A period without its block, a subclass outside 1 to 4 or
// an extension that would fall below 0 throws ErroreFile naming GEO.CFG:
// never a negative fee.
double PercentualeTariffaGEO(const TariffaGEO& tariffa, int s, int periodo, double importo);

// The percentage of the statement for the design base and for the
// works-direction base: 0 and "0 %" for an amount of 0 (the table is not
// looked at); otherwise the lookup cut to the decimals of DecimaliPercentuale
// (the criteria's DecimaliTabelle), `percentuale` receiving the value shown
// and `testo` that number followed by "%" ("1,2345%").
void PercentualeProgettazioneGEO(const TariffaGEO& tariffa, int s, int periodo, double importo, double& percentuale,
                                 std::string& testo);
void PercentualeDirezioneLavoriGEO(const TariffaGEO& tariffa, int s, int periodo, const double& importo,
                                   double& percentuale, std::string& testo);

}  // namespace velto
