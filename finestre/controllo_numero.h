#pragma once
// Number text of the input controls, in the Italian form whatever the
// machine's locale: "," before the decimals, "." between thousands.
#include <QString>

namespace velto {

// The 15-digit text of `valore` (Testo15Cifre of numeri_e_stringhe.h: never an exponent,
// "NaN" for a value that is not finite, which reads as no number) with ","
// before the decimals, no thousands separator: the text that a control gives
// a value before formatting it.
QString TestoBreve(double valore);

// Reads an Italian number: an optional "-", digits among which "." may stand
// anywhere before the comma (ignored), then optionally "," and digits; at
// least one digit in all ("1.34" reads 134, "-,5" -0.5, "5," 5). False for a
// text of any other form and for a value too large for a double; zero is
// always read as +0.
bool LeggiNumero(const QString& testo, double& valore);

}  // namespace velto
