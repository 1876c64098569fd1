#include <gtest/gtest.h>

#include <cmath>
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
