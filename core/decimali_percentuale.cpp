/*
 * Picks the decimal count of a tariff percentage, either fixed by the criteria or chosen from the
 * size of the amount.
 */
#include "decimali_percentuale.h"

namespace velto {

void DecimaliPercentuale(double importo, std::int16_t& decimali, std::int16_t modo) {
    // Example: 2,000,000 exceeds 1,000,000 but not 10,000,000, giving 5; exactly 100,000 fails the
    // first test and gets 4.
    if (modo != 0)
        decimali = modo;
    else if (importo < 100'000)
        decimali = 3;
    else if (importo <= 1'000'000)
        decimali = 4;
    else if (importo <= 10'000'000)
        decimali = 5;
    else if (importo <= 500'000'000)
        decimali = 6;
    else if (importo <= 1'000'000'000)
        decimali = 7;
    else if (importo <= 100'000'000'000)
        decimali = 8;
    else
        decimali = 9;
}

}  // namespace velto
