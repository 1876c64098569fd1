#include "ancoraggi.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Lengths in cm worked out by hand, then rounded up to 5 cm and given in m.
TEST(Ancoraggi, AncoraggioIncastro) {
    struct Caso {
        double diametro, sigma, aderenza, atteso;
    };
    const Caso casi[] = {
        // L0 = 12 x 2400 / 360 = 80; 80 - 24 = 56 is not below 26.67, 12 or
        // 15: twenty diameters off, 56 -> 60.
        {12, 2400, 9, 0.60},
        // L0 = 26.67: 2.67 < 8.89 gives 8.89; -15.11 < 12 gives 12; -12 < 15
        // gives 15.
        {12, 800, 9, 0.15},
        // L0 = 15: raised to 5, to 6, then to 15, which is L0 again but was
        // raised: it stays 15 and is not cut to 3.
        {6, 900, 9, 0.15},
        // L0 = 10 x 2400 / 240 = 100; 100 - 20 = 80, already on 5 cm.
        {10, 2400, 6, 0.80},
    };
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(velto::AncoraggioIncastro(c.diametro, c.sigma, c.aderenza), c.atteso)
            << c.diametro << ", " << c.sigma << ", " << c.aderenza;
}

TEST(Ancoraggi, Prolungamento) {
    const std::pair<double, double> casi[] = {{6, 0.15}, {12, 0.15}, {15, 0.15}, {16, 0.20}, {18, 0.20}, {20, 0.20}};
    for (const auto& [diametro, atteso] : casi) EXPECT_DOUBLE_EQ(velto::Prolungamento(diametro), atteso) << diametro;
}

TEST(Ancoraggi, LunghezzaAncoraggio) {
    struct Caso {
        double forza, area, diametro, aderenza, atteso;
    };
    const Caso casi[] = {
        {1000, 2, 10, 18, 0.10},    // 10 x 500 / 720 = 6.94
        {720, 2, 10, 18, 0.05},     // 10 x 360 / 720 = 5, already on 5 cm
        {3000, 1.13, 12, 8, 1.00},  // 12 x 2654.87 / 320 = 99.56
    };
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(velto::LunghezzaAncoraggio(c.forza, c.area, c.diametro, c.aderenza), c.atteso)
            << c.forza << ", " << c.area << ", " << c.diametro << ", " << c.aderenza;
}

}  // namespace
