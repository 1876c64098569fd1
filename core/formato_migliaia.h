#pragma once
// The text of the statements' display patterns "###,##0.00" and "###,##0":
// thousands grouped by ".", "," before the decimals, never the locale's.
#include <string>

namespace velto {

// `valore` with exactly `decimali` decimals (2 for "###,##0.00", 0 for
// "###,##0"), rounded half away from zero on its 15 significant digits:
// 120.5 -> "120,50", 1234567.891 -> "1.234.567,89", 0.125 -> "0,13",
// 999999.995 -> "1.000.000,00", -2.5 with 0 -> "-3". A value that rounds to
// zero has no sign. Throws std::domain_error for an infinite or NaN value.
std::string FormatoMigliaia(double valore, int decimali);

}  // namespace velto
