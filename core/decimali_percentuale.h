#pragma once
// How many decimals a tariff percentage shows.
#include <cstdint>

namespace velto {

// `decimali` := `modo` when the calculation criteria fix it (not 0),
// otherwise 3 to 9 by the size of `importo` in Lire: below 100,000 -> 3,
// up to 1,000,000 -> 4, 10,000,000 -> 5, 500,000,000 -> 6,
// 1,000,000,000 -> 7, 100,000,000,000 -> 8, above -> 9. Callers pass the
// count to FormattaNumero as "at most that many" (positive).
void DecimaliPercentuale(double importo, std::int16_t& decimali, std::int16_t modo);

}  // namespace velto
