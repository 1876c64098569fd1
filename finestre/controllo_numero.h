#pragma once
// Number text of the input controls, in the Italian form whatever the
// machine's locale: "," before the decimals, "." between thousands.
#include <QString>
#include <string>

namespace velto {

// The shortest text of `valore` with at most 15 significant digits, "." as
// decimal point, no trailing zeros and never an exponent: 1234.5 gives
// "1234.5", -3 gives "-3", 1e15 gives "1000000000000000". Zero is "0" whatever
// its sign. A value that is not finite gives "NaN", which reads as no number.
std::string Testo15Cifre(double valore);

// The same text with "," before the decimals, no thousands separator: the
// text that a control gives a value before formatting it.
QString TestoBreve(double valore);

// Reads an Italian number: an optional "-", digits among which "." may stand
// anywhere before the comma (ignored), then optionally "," and digits; at
// least one digit in all ("1.34" reads 134, "-,5" -0.5, "5," 5). False for a
// text of any other form and for a value too large for a double; zero is
// always read as +0.
bool LeggiNumero(const QString& testo, double& valore);

}  // namespace velto
