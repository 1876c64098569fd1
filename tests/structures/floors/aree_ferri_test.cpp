#include "aree_ferri.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>

#include "elenchi_solaio.h"

namespace {

// The area of one bar by its diameter, 0 for none.
double Area(int diametro) {
    const std::map<int, double> aree = {{0, 0},     {6, 0.28},  {8, 0.50},  {10, 0.79},
                                        {12, 1.13}, {14, 1.54}, {16, 2.01}, {18, 2.54}};
    return aree.at(diametro);
}

// Every list empty: the diameter of each kind at each candidate number.
TEST(AreeFerri, SceltaAutomaticaIntera) {
    // clang-format off
    const std::array<std::array<int, 3>, 19> campata = {{
        {6, 0, 0}, {8, 0, 0}, {10, 0, 0}, {12, 0, 0}, {14, 0, 0}, {16, 0, 0},
        {16, 6, 0}, {16, 8, 0}, {16, 10, 0}, {16, 12, 0}, {16, 14, 0}, {16, 16, 0},
        {16, 16, 6}, {16, 16, 8}, {16, 16, 10}, {16, 16, 12}, {16, 16, 14}, {16, 16, 16}, {16, 16, 18},
    }};
    const std::array<std::array<int, 2>, 14> monconi = {{
        {6, 0}, {8, 0}, {10, 0}, {12, 0}, {14, 0}, {16, 0}, {18, 0},
        {18, 6}, {18, 8}, {18, 10}, {18, 12}, {18, 14}, {18, 16}, {18, 18},
    }};
    // clang-format on
    for (int k = 1; k <= 19; ++k)
        for (int tipo = 1; tipo <= 3; ++tipo)
            EXPECT_EQ(velto::AreaFerro(tipo, k, ""), Area(campata[k - 1][tipo - 1])) << tipo << " at " << k;
    for (int k = 1; k <= 14; ++k)
        for (int tipo = 4; tipo <= 5; ++tipo)
            EXPECT_EQ(velto::AreaFerro(tipo, k, ""), Area(monconi[k - 1][tipo - 4])) << tipo << " at " << k;
}

TEST(AreeFerri, FuoriDallIntervalloEDaiTipi) {
    struct Caso {
        int tipo, k;
        double atteso;
    };
    // clang-format off
    const Caso casi[] = {
        {2, 3, 0}, {5, 7, 0},                          // below the kind's range
        {1, 12, 2.01}, {4, 14, 2.54}, {3, 100, 2.54},  // above it: the largest
        {1, 0, 0}, {3, -5, 0}, {4, 0, 0},
        {0, 1, 0}, {6, 1, 0},                          // no such kind
    };
    // clang-format on
    for (const Caso& c : casi) EXPECT_EQ(velto::AreaFerro(c.tipo, c.k, ""), c.atteso) << c.tipo << " at " << c.k;
}

TEST(AreeFerri, DiametroImpostoOEscluso) {
    struct Caso {
        const char* testo;
        std::array<double, 5> atteso;  // kinds 1 to 5, at every k
    };
    // clang-format off
    const Caso casi[] = {
        {"0", {0, 0, 0, 0, 0}},
        {"8", {0.50, 0.50, 0.50, 0.50, 0.50}},
        {"16", {2.01, 2.01, 2.01, 2.01, 2.01}},
        {"18", {0, 0, 2.54, 2.54, 2.54}},  // the integrative bars stop at 16
        {"20", {0, 0, 0, 0, 0}},
        {" 8", {0, 0, 0, 0, 0}}, {"8 ", {0, 0, 0, 0, 0}}, {"8.0", {0, 0, 0, 0, 0}},
        {"08", {0, 0, 0, 0, 0}}, {" ", {0, 0, 0, 0, 0}},  // blanks are not the empty text
    };
    // clang-format on
    for (const Caso& c : casi)
        for (int tipo = 1; tipo <= 5; ++tipo)
            for (int k = -1; k <= 20; ++k)
                EXPECT_EQ(velto::AreaFerro(tipo, k, c.testo), c.atteso[tipo - 1])
                    << c.testo << ", " << tipo << " at " << k;
}

// Each diameter a kind's list offers has its area in that kind.
TEST(AreeFerri, OgniDiametroDegliElenchiHaLaSuaArea) {
    for (int tipo = 1; tipo <= 5; ++tipo) {
        for (const auto testo : velto::ElencoFerri(tipo)) {
            if (!testo.empty() && testo != "0") {
                EXPECT_GT(velto::AreaFerro(tipo, 1, testo), 0) << testo << ", " << tipo;
            }
        }
    }
}

TEST(AreeFerri, DiametroDaArea) {
    const std::pair<double, double> casi[] = {
        {0.28, 6},  {0.50, 8}, {0.79, 10}, {1.13, 12}, {1.54, 14},     {2.01, 16},
        {2.54, 18}, {0, 0},    {1.0, 0},   {1.58, 0},  {2.0100001, 0},
    };
    for (const auto& [area, atteso] : casi) EXPECT_EQ(velto::DiametroDaArea(area), atteso) << area;
}

}  // namespace
