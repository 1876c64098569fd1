#pragma once
// Lire and Euro at the fixed rate. Both conversions go half up on the single
// next digit of the unrounded value, on the magnitude with the sign kept.

namespace velto {

inline constexpr double kLirePerEuro = 1936.27;

// Euro with two decimals: 100,000 Lire -> 51.65, -100,000 -> -51.65.
double LireInEuro(double lire);

// Whole Lire: 51.65 Euro -> 100,008, 0.50 -> 968.
double EuroInLire(double euro);

}  // namespace velto
