#pragma once
// The cut of every value a floor window shows: FormattaNumero with the
// decimals of its box, and the value of the text it shows.
namespace velto {

// `valore` cut (never rounded) to `decimali` as FormattaNumero cuts it
// (positive: at most that many, negative: exactly that many), read back from
// that text with correct rounding: 0.005 cut to 3 decimals stays 0.005, which
// the box takes as it is, and a cut that shows only zeros gives +0.
double Taglia(double valore, int decimali);

}  // namespace velto
