#include "tabella_c.h"

#include "decreti.h"

#include <array>
#include <cmath>

namespace velto {

namespace {

// Tab. C of L. 143/1949, amounts in Lire and percentages; flat up to
// 1,000,000 Lire and above 500,000,000 Lire.
// clang-format off
constexpr std::array<double, 21> ImportiTabC = {0, 1000000, 2000000, 3000000, 5000000, 10000000, 15000000, 20000000, 30000000, 40000000, 50000000, 60000000, 70000000, 80000000, 90000000, 100000000, 150000000, 200000000, 300000000, 500000000, 500000001};
constexpr std::array<double, 21> PercentualiTabC = {1.61, 1.61, 1.4168, 1.288, 1.127, 0.7728, 0.5635, 0.4669, 0.3381, 0.2898, 0.24955, 0.2254, 0.2093, 0.20125, 0.1932, 0.18515, 0.14651, 0.12397, 0.09982, 0.07889, 0.07889};
// clang-format on

}  // namespace

// A negative amount is outside the table; it is taken by its magnitude, as
// Tab. A does.
void PercentualeTabC(int decreto, double importo, double& perc) {
    importo = std::fabs(importo);
    if (importo == 0) {
        perc = 0;
        return;
    }
    std::size_t j = 1;  // 0-based: points 2..21 are 1..20
    while (j <= 19 && ImportiTabC[j] < importo) ++j;
    const double p = PercentualiTabC[j - 1] - (PercentualiTabC[j - 1] - PercentualiTabC[j]) *
                                                  (importo - ImportiTabC[j - 1]) /
                                                  (ImportiTabC[j] - ImportiTabC[j - 1]);
    const double k4 = importo <= 5'000'000'000 || decreto < 5 ? 1.2 : 1;
    perc = p * FattoreDecreto(decreto, k4);
}

}  // namespace velto
