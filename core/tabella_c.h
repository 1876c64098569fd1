#pragma once
// Tab. C of the tariff of L. 143/1949: the percentage for testing and for
// the certificate of regular execution.

namespace velto {

// Straight lines between the table's points for `importo` in Lire (its
// magnitude; 0 gives 0), times the factor of period `decreto` (decreti.h);
// above 5,000,000,000 Lire period 5 leaves out the 1987 raise (1.587).
void PercentualeTabC(int decreto, double importo, double& perc);

}  // namespace velto
