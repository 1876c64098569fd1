#include "lunghezza_ferro.h"

#include <gtest/gtest.h>

namespace {

using velto::Nervatura;

// tauB 8, H 24, c1 2, c2 5, sigmaS 1800 throughout: z1 = 0.9 x 22 = 19.8,
// z2 = 0.9 x 19 = 17.1.
TEST(LunghezzaFerro, CasiDelleDueBarreTagliate) {
    struct Caso {
        const char* nome;
        double a0, a1, a2, l0;
        Nervatura schema;
        double l1, l2;
    };
    // clang-format off
    const Caso casi[] = {
        // 3.6 x sqrt(0.79 / 1.68) = 2.4687; 2 x (1.0 x 1800 x 0.89 / 1.68) / 32 / 100
        // = 0.5960; 3.0646 -> 3.10.
        {"caso 1", 0.89, 0.79, 0, 3.6, Nervatura::MonoTRAVE, 3.10, 0},
        // T = 17.622 + 15.642 + 19.323 = 52.587;
        // l1 = 3.6 x sqrt(34.965 / T) + 0.5960 = 2.9355 + 0.5960 = 3.5315 -> 3.55;
        // l2 = 3.6 x sqrt(19.323 / T) + 2 x (1.2 x 1800 x 1.68 / 2.81) / 32 / 100
        //    = 2.1822 + 0.8071 = 2.9893 -> 3.00.
        {"caso 11", 0.89, 0.79, 1.13, 3.6, Nervatura::MonoTRAVE, 3.55, 3.00},
        // 3.6 x sqrt(19.323 / (17.622 + 19.323)) = 2.6035;
        // 2 x (1.2 x 1800 x 0.89 / 2.02) / 32 / 100 = 0.5948; 3.1983 -> 3.20.
        {"caso 10", 0.89, 0, 1.13, 3.6, Nervatura::MonoTRAVE, 0, 3.20},
        // 2.56 x sqrt(0.79 / 1.68) + 0.5960 = 1.7555 + 0.5960 = 2.3515 -> 2.40.
        {"caso 1, 2.3515", 0.89, 0.79, 0, 2.56, Nervatura::MonoTRAVE, 2.40, 0},
        // Two joists, every area doubled: the same shares, and the anchorage
        // with one bar of 1.58 / 2 = 0.79 (10 mm): 3.10 again.
        {"BiTRAVE", 1.78, 1.58, 0, 3.6, Nervatura::BiTRAVE, 3.10, 0},
        // 1.58 read as one bar is no bar of the table: no anchorage part,
        // 2.4687 -> 2.50.
        {"MonoTRAVE, 1.58", 1.78, 1.58, 0, 3.6, Nervatura::MonoTRAVE, 2.50, 0},
        {"caso 0", 0.89, 0, 0, 3.6, Nervatura::MonoTRAVE, 0, 0},
    };
    // clang-format on
    for (const Caso& c : casi) {
        const velto::LunghezzeFerri l = velto::LunghezzaFerro(8, 24, 2, 5, c.a0, c.a1, c.a2, 1800, c.l0, c.schema);
        EXPECT_DOUBLE_EQ(l.l1, c.l1) << c.nome;
        EXPECT_DOUBLE_EQ(l.l2, c.l2) << c.nome;
    }
}

}  // namespace
