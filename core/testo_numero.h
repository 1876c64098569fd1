#pragma once
// Italian number text of amounts and percentages: "." between thousands, ","
// before the decimals. The text never depends on the process locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace velto {

// Writes `valore` as Italian text and gives the caller's variable the value
// shown, so that statements add up amounts exactly as printed.
// `decimali`: -n exactly n decimals (trailing zeros kept), n at most n
// decimals (trailing zeros and a lone comma dropped), 0 none. The decimals are
// cut, not rounded, except that a value whose first seven decimals are all 9
// goes to the next whole number, and shown decimals followed by five 9s go up
// by one unit in their last place. Zero gives "0" whatever `decimali` says.
// Throws std::domain_error for an infinite or NaN value.
void FormattaNumero(double& valore, std::string& testo, std::int16_t decimali);

// The same as a value, for texts built in one expression: the text of
// `valore`, which receives the value shown.
std::string TestoFormattato(double& valore, std::int16_t decimali);

// "1234567" -> "1.234.567"; up to three characters come back unchanged.
std::string SeparaMigliaia(std::string_view cifre);

}  // namespace velto
