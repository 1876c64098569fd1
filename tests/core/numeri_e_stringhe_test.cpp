#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "numeri_e_stringhe.h"

namespace {

struct Forma {
    double valore;
    const char* atteso;
};

void Verifica(std::string (*forma)(double), const std::vector<Forma>& casi) {
    for (const auto& [valore, atteso] : casi) EXPECT_EQ(forma(valore), atteso) << "valore " << valore;
}

TEST(FormeNumero, InvarianteDeiFileDati) {
    // clang-format off
    Verifica(velto::TestoInvariante, {
        {0, "0"}, {-0.0, "0"}, {2, "2"}, {20, "20"}, {1500000, "1500000"},
        {0.5, ".5"}, {0.05, ".05"}, {-0.25, "-.25"}, {1936.27, "1936.27"}, {1234.56, "1234.56"},
        {0.1 + 0.2, ".3"}, {1.0 / 3, ".333333333333333"}, {2.0 / 3, ".666666666666667"},
        {-12345678.9, "-12345678.9"},
        // 15 significant digits, the 16th rounds.
        {999999999999999, "999999999999999"}, {123456789012345.678, "123456789012346"},
        {999999999999999.9, "1E+15"},
        // Exponent form from 1E+15 up and below 1E-04.
        {1e15, "1E+15"}, {1.5e16, "1.5E+16"}, {-2.5e300, "-2.5E+300"},
        {0.0001, ".0001"}, {0.000015, "1.5E-05"}, {-2.5e-7, "-2.5E-07"}, {1e-100, "1E-100"},
    });
    // clang-format on
}

// The input controls' text: the same 15 digits as the invariant form,
// written out in full with a zero before the point.
TEST(FormeNumero, QuindiciCifreSenzaEsponente) {
    // clang-format off
    Verifica(velto::Testo15Cifre, {
        {0, "0"}, {-0.0, "0"}, {1234.5, "1234.5"}, {-3, "-3"}, {0.5, "0.5"}, {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"}, {123456789012345.678, "123456789012346"}, {999999999999999.9, "1000000000000000"},
        {1.5e16, "15000000000000000"}, {0.000015, "0.000015"}, {-2.5e-7, "-0.00000025"},
        {std::numeric_limits<double>::infinity(), "NaN"}, {std::nan(""), "NaN"},
    });
    // clang-format on
}

TEST(FormeNumero, GeneraleConSegnoEStampato) {
    // clang-format off
    Verifica(velto::FormaGenerale, {
        {12.5, "12,5"}, {20, "20"}, {0, "0"}, {0.5, "0,5"}, {-0.25, "-0,25"}, {1936.27, "1936,27"},
        {0.1 + 0.2, "0,3"}, {1e15, "1E+15"}, {0.000015, "1,5E-05"},
    });
    Verifica(velto::FormaConSegno, {
        {1.45, " 1.45"}, {0.5, " .5"}, {45, " 45"}, {0, " 0"}, {-0.5, "-.5"}, {-2, "-2"},
    });
    Verifica(velto::NumeroStampato, {
        {10, " 10 "}, {20, " 20 "}, {12.5, " 12,5 "}, {0, " 0 "}, {-2.5, "-2,5 "}, {0.5, " 0,5 "},
    });
    Verifica(velto::NumeroStampatoSenzaZero, {
        {0.245, " ,245 "}, {0.0666666, " ,0666666 "}, {1.5, " 1,5 "}, {0, " 0 "}, {2, " 2 "}, {-0.5, "-,5 "},
    });
    // clang-format on
}

TEST(ConversioniVb, IntArrotondaVersoIlBasso) {
    const std::vector<std::pair<double, double>> casi = {
        {3, 3}, {2.5, 2}, {2.999, 2}, {-2.5, -3}, {-0.1, -1}, {-7.0 / 5, -2}, {0, 0}, {1e15 + 0.5, 1e15},
    };
    for (const auto& [x, atteso] : casi) EXPECT_EQ(velto::Int(x), atteso) << x;
}

struct Taglio {
    double importo;
    int decimali;
    double atteso;
};

// Products exact in decimal and inexact in binary are cut at the figure the
// user reckons; amounts that really carry decimals lose them as Int does.
TEST(TagliaImporto, LeggeLImportoAQuindiciCifre) {
    // clang-format off
    const Taglio casi[] = {
        // The double misses the decimal product by its last bits.
        {1500000 * 1.15, 0, 1725000},      // 1724999.9999999998
        {100 * 0.29, 0, 29},               // 28.999999999999996
        {1000 * 1.005, 2, 1005},           // 1004.9999999999999
        {0.29 * 3, 2, 0.87},               // 0.8699999999999999
        {1.15 * 7, 2, 8.05},               // 8.049999999999999
        {-(0.1 + 0.2) * 10, 0, -3},        // -3.0000000000000004, not -4
        {-(1500000 * 1.15), 0, -1725000},
        {-2.9999999999999996, 0, -3},
        // Figures that really have decimals are cut as before.
        {1724999.99, 0, 1724999},
        {1724999.99, 1, 1724999.9},
        {1724999.9999999, 0, 1724999},     // 14 digits, no noise: stays
        {12.9999999, 0, 12},
        {2.5, 0, 2}, {-2.5, 0, -3}, {-0.1, 0, -1}, {-1004.991, 2, -1005},
        {1234.5678, 2, 1234.56}, {-1234.5678, 2, -1234.57}, {0.001, 2, 0}, {-0.001, 2, -0.01},
        // Whole amounts and short decimals never move.
        {0, 0, 0}, {1725000, 0, 1725000}, {-7, 0, -7}, {2582.28, 2, 2582.28}, {999999999999999, 0, 999999999999999},
        {1000000000000, 2, 1000000000000},
        // From 10^15 up the double itself is cut.
        {1e15 + 0.5, 0, 1e15}, {-(1e15 + 0.5), 0, -1e15 - 1}, {1e300, 0, 1e300},
        // A negative count of decimals counts as none.
        {12.75, -2, 12},
    };
    // clang-format on
    for (const auto& [importo, decimali, atteso] : casi)
        EXPECT_EQ(velto::TagliaImporto(importo, decimali), atteso)
            << std::setprecision(17) << importo << " a " << decimali;
    EXPECT_EQ(velto::TagliaImporto(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(velto::TagliaImporto(std::nan(""))));
}

TEST(ConversioniVb, ValLeggeIlNumeroIniziale) {
    // clang-format off
    const std::vector<std::pair<const char*, double>> casi = {
        {"123", 123}, {"1.5", 1.5}, {"-.5", -0.5}, {"+7", 7}, {".25", 0.25},
        {" 12 34 ", 1234}, {"\t5\n", 5},          // blanks, tabs and line feeds are dropped
        {"1,5", 1}, {"12a3", 12}, {"1.2.3", 1.2}, // reading stops at the first other character
        {"3E2x", 300}, {"2.5d1", 25}, {"2e", 2}, {"2e+", 2},
        {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"€ 5", 0},
        {"1e999", 0},                             // beyond a double
    };
    // clang-format on
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(velto::Val(testo), atteso) << '"' << testo << '"';
}

TEST(ConversioniVb, CarattereSingolo) {
    // clang-format off
    const std::vector<std::pair<const char*, const char*>> casi = {
        {"", " "}, {"a", "a"}, {"abc", "a"}, {" x", " "}, {"\xC3\x88" "1", "\xC3\x88"}, {"\xE2\x82\xAC", "\xE2\x82\xAC"},
    };
    // clang-format on
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(velto::CarattereSingolo(testo), atteso) << testo;
}

}  // namespace
