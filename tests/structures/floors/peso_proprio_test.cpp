#include "peso_proprio.h"

#include <gtest/gtest.h>

namespace {

using velto::Nervatura;
using velto::Posizione;

TEST(PesoProprio, DallaSolettinaDalBloccoEDalloSchema) {
    struct Caso {
        const char* solettina;
        const char* tavellone;
        Nervatura schema;
        double atteso;
    };
    // clang-format off
    const Caso casi[] = {
        // 25 x 5 + 0.76 x 3.5 x 20 + 20 x 2 x 15 x 0.25 = 125 + 53.2 + 150 = 328.2
        {"5", "R 38 x 20", Nervatura::MonoTRAVE, 330},
        // 125 + 0.52 x 3.5 x 20 + 20 x 2 x 30 x 0.25 = 125 + 36.4 + 300 = 461.4
        {"5", "R 38 x 20", Nervatura::BiTRAVE, 465},
        // 100 + 0.76 x 4.1 x 12 + 12 x 2 x 15 x 0.25 = 100 + 37.392 + 90 = 227.392
        {"4", "R 38 x 12", Nervatura::MonoTRAVE, 230},
        // 175 + 0.52 x 3.5 x 30 + 30 x 2 x 30 x 0.25 = 175 + 54.6 + 450 = 679.6
        {"7", "R 38 x 30", Nervatura::BiTRAVE, 680},
        // The rib takes Hr from the code's last two characters, the blocks
        // AltezzaBlocco's 0 (the fourth word is "x"): 125 + 0 + 150 = 275, a
        // multiple of 5 that stays.
        {"5", "R 38  x 20", Nervatura::MonoTRAVE, 275},
    };
    // clang-format on
    for (const Caso& c : casi)
        EXPECT_EQ(velto::CalcolaPesoProprio(c.solettina, c.tavellone, c.schema), c.atteso)
            << c.solettina << ", " << c.tavellone << ", " << velto::NumeroTravetti(c.schema);
}

TEST(PesoProprio, AltezzaMinimaDiLegge) {
    struct Caso {
        const char* solettina;
        const char* tavellone;
        double luce;
        Posizione posizione;
        bool insufficiente;
    };
    // clang-format off
    const Caso casi[] = {
        {"5", "R 38 x 20", 4.9, Posizione::diPiano, false},       // 4.9 x 100 x 1.05 / 25 = 20.58 against 25
        {"5", "R 38 x 20", 6.0, Posizione::diPiano, true},        // 25.2 against 25
        {"5", "R 38 x 16", 5.0, Posizione::diPiano, false},       // 21 against 21: equality is enough
        {"5", "R 38 x 16", 5.01, Posizione::diPiano, true},       // 21.042 against 21
        {"4", "R 38 x 12", 20.0, Posizione::diCopertura, false},  // a roof never warns
        {"4", "R 38 x 12", 0.0, Posizione::diPiano, false},
    };
    // clang-format on
    for (const Caso& c : casi)
        EXPECT_EQ(velto::AltezzaInsufficiente(c.solettina, c.tavellone, c.luce, c.posizione), c.insufficiente)
            << c.solettina << ", " << c.tavellone << ", " << c.luce;
}

}  // namespace
