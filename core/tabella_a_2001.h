#pragma once
// Tab. A of D.M. 4-4-2001 (tariff period 6): the fee percentage of a class
// and category of works, 10^a x V^b + c with the decree's coefficients.
#include <cstdint>
#include <string>
#include <string_view>

namespace velto {

// `importo` (Lire) becomes its absolute value in the caller's variable too.
// V is the amount held between 50,000,000 and 100,000,000,000 Lire
// (1,000,000,000 for class 5). A class and category outside the table take
// a = b = c = 0, that is exactly 1 %.
void PercentualeTabA2001(double& importo, std::string_view classe, std::string_view categoria, double& perc);

// The same for an amount in Euro, converted to whole Lire (halves away from
// zero); the caller's amount is left as it was.
void PercentualeTabA2001Euro(double importo, std::string_view classe, std::string_view categoria, double& perc);

// The percentage and the text the statements print for it: an amount of 0
// gives 0 and "0 %"; otherwise the percentage is cut by FormattaNumero to the
// decimals of DecimaliPercentuale (`decimaliTabelle`, the calculation
// criterion, fixes them when not 0), `perc` takes the value shown and `testo`
// is its text followed by "%" ("8,456%"). `importo` (Lire) becomes its
// absolute value.
void PercentualeTabA2001Testo(std::string_view classe, std::string_view categoria, double& importo, double& perc,
                              std::string& testo, std::int16_t decimaliTabelle);

}  // namespace velto
