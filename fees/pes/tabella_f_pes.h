#pragma once
// Tabella F of the 1949 tariff (appraisals and estimates) raised by the
// decrees of its tariff periods: the percentage of an appraised amount by
// class of works and period.
#include <cstdint>
#include <string>
#include <string_view>

namespace velto {

// The raw lookup. `importo` (whole Lire, never 0) receives its absolute
// value; `periodo` 1 to 5; `classe` 1 to 9 (any other value has a row of
// zeros). `perc` receives the untruncated percentage: the table's per mille
// between its two breakpoints, straight-line, times the period's multiplier,
// over 10. Above 5,000,000,000 Lire the last row, with the 1987 factor 1.0
// instead of 1.2.
void TabellaFPES(double& importo, int periodo, int classe, double& perc);

// The percentage as the statement uses it: an amount of 0 gives 0 and
// "0 %" without a lookup; otherwise the class is the number its text begins
// with, the percentage is cut by FormattaNumero to the decimals of
// DecimaliPercentuale (`decimaliTabelle`, the calculation criterion, fixes
// them when not 0), `perc` takes the value shown and `testo` is its text
// followed by "%" ("2,7594%"). `importo` becomes its absolute value.
void PercentualeTabellaFPES(std::string_view classe, int periodo, double& importo, double& perc, std::string& testo,
                            std::int16_t decimaliTabelle);

}  // namespace velto
