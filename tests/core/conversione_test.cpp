#include "lire_euro.h"

#include <gtest/gtest.h>

namespace {

// Half up on the third decimal of |Lire / 1936.27|, sign kept.
TEST(LireInEuro, MezzoCentesimoInSuSulModulo) {
    const std::pair<double, double> casi[] = {
        {0, 0},
        {1936.27, 1},
        {1'936'270, 1000},
        {1'000'000, 516.46},  // 516.4568...
        {100'000, 51.65},     // 51.6456...
        {1000, 0.52},         // 0.5164...
        {99'998, 51.64},      // 51.64465...: the 4 decides, the 6 after it does not
        {99'999, 51.65},      // 51.64517...
        {-100'000, -51.65},
        {-99'998, -51.64},
        {-1'936'270, -1000},
    };
    for (const auto& [lire, euro] : casi) EXPECT_EQ(velto::LireInEuro(lire), euro) << lire;
}

// Half up on the first decimal of |Euro x 1936.27|, sign kept.
TEST(EuroInLire, MezzaLiraInSuSulModulo) {
    const std::pair<double, double> casi[] = {
        {0, 0},
        {1, 1936},         // 1936.27
        {0.5, 968},        // 968.135
        {51.65, 100'008},  // 100008.3455
        {1000, 1'936'270},
        {516.46, 1'000'006},  // 1000006.0042
        {0.26, 503},          // 503.4302
        {51.645, 99'999},     // 99998.664...
        {-51.65, -100'008},
        {-0.5, -968},
    };
    for (const auto& [euro, lire] : casi) EXPECT_EQ(velto::EuroInLire(euro), lire) << euro;
}

}  // namespace
