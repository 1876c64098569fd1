#pragma once
// Tab. A of the tariff of L. 143/1949: the fee percentage of a class and
// category of works for an amount in Lire, raised by the factor of the
// tariff period's decree (decreti.h). The period is its number, 1 to 5
// (6, D.M. 4-4-2001, and any other number give 0 %).
#include <cstdint>
#include <string>
#include <string_view>

namespace velto {

// `importo` (Lire) becomes its absolute value in the caller's variable too.
// Straight lines between the table's points, from 0 % at 0 Lire; above
// 5,000,000,000 Lire the percentage of that point, with the 1987 decree's
// last raise left out (1.587 in place of 1.9044). An amount of 0 or a class
// and category outside the table give 0.
void PercentualeTabA(double& importo, int decreto, std::string_view classe, std::string_view categoria, double& perc);

// The same for an amount in Euro, converted to whole Lire (halves away from
// zero); the caller's amount is left as it was.
void PercentualeTabAEuro(double importo, int decreto, std::string_view classe, std::string_view categoria,
                         double& perc);

// The percentage and its text: an amount of 0 gives 0 and "0 %"; otherwise
// the percentage is cut by FormattaNumero to the decimals of
// DecimaliPercentuale (`decimaliTabelle`, the calculation criterion, fixes
// them when not 0), `perc` takes the value shown and `testo` is its text
// followed by "%" ("11,27%"). `importo` becomes its absolute value.
void PercentualeTabATesto(std::string_view classe, std::string_view categoria, int decreto, double& importo,
                          double& perc, std::string& testo, std::int16_t decimaliTabelle);

}  // namespace velto
