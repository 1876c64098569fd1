#pragma once
// Rounding of lengths and sizes to multiples of 5, and a modulo on reals.
#include <cstdint>

namespace velto {

// Rounds the magnitude of `valore` to a multiple of 5 units (`scala` 0) or
// hundredths (`scala` 2), down (`perEccesso` 0) or up (1), sign kept. Another
// scala counts as 0, another perEccesso as 1. Up, a multiple of 5 stays
// unless a fraction was cut from it: 12.3 -> 15, 15 -> 15, 15.2 -> 20;
// (0.123, 2, 1) -> 0.15.
double ArrotondaA5(double valore, std::uint8_t scala, std::uint8_t perEccesso);

// dividendo - Int(dividendo / divisore) x divisore, Int rounding down: -7
// and 5 give 3. Throws std::domain_error for a zero divisor.
double ModuloReale(double dividendo, double divisore);

}  // namespace velto
