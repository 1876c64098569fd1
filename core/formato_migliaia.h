#pragma once
// The text of a display pattern ("###,##0.00", "###0.0", "####.00",
// "###,###,###,###,###"...): thousands grouped by ".", "," before the
// decimals, never the locale's.
#include <string>
#include <string_view>

namespace velto {

// `valore` in the display pattern `schema`, rounded half away from zero on its
// 15 significant digits. In the pattern "#" and "0" are digit places, "0" one
// always shown; "," anywhere before the decimals groups the thousands by ".";
// "." starts the decimals, as many as the "0" after it, shown with ",". The
// whole digits beyond the pattern's places are all shown; a whole part of
// zero shows only the "0" places:
//   "####.00"  6.03 -> "6,03", 0.5 -> ",50"      "####.0" -85.26 -> "-85,3"
//   "###0.0"   0.15 -> "0,2"                     "###0"   -2.5 -> "-3"
//   "###,###,###,###,###" 79999.99999999999 -> "80.000", 0.4 -> ""
// A value that rounds to zero has no sign. Throws std::domain_error for an
// infinite or NaN value, std::invalid_argument for a pattern with any other
// character or with "#" among its decimals.
std::string FormatoSchema(double valore, std::string_view schema);

// The statements' patterns: "###,##0" with `decimali` "0" decimals
// (120.5 with 2 -> "120,50", 1234567.891 with 2 -> "1.234.567,89").
std::string FormatoMigliaia(double valore, int decimali);

}  // namespace velto
