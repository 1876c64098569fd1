#include "testo_numero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "numeri_e_stringhe.h"

namespace {

struct CasoFormatta {
    double valore;
    std::int16_t decimali;
    const char* testo;
    double dopo;  // the caller's variable afterwards
};

// Cut, not rounded; seven 9s round to the next whole number; five 9s after the
// shown decimals add one unit in the last shown place; the value written back
// is read from the shown digits with a "1" appended on short texts.
TEST(FormattaNumero, TestoEValoreRestituito) {
    const CasoFormatta casi[] = {
        {1234567.891, -2, "1.234.567,89", 1234567.89},
        {1234567.891, 0, "1.234.567", 1234567},
        {1234567.8, 2, "1.234.567,8", 1234567.8},
        {5, -2, "5,00", 5},
        {5, 2, "5", 5},
        {0.5, -3, "0,500", 0.5},
        {12.99, 0, "12", 12},
        {12.9999999, 0, "13", 13},
        {0.99999995, 9, "1", 1},
        {99.9999999, 2, "100", 100},
        {2.12999997, 2, "2,13", 2.13},
        {1.0999999999, -2, "1,10", 1.1},
        {3.9999995, 1, "4", 4},
        {3.9999995, 2, "3,99", 3.99},
        // "0.0999" padded to 18 characters, then the final 1 in the 17th
        // decimal: one Double above that of 0.0999.
        {0.0999999, 4, "0,0999", 0.09990000000000001},
        {-1234.5, -2, "-1.234,50", -1234.5},
        {-0.5, 0, "-0", 0},
        // "0.00" -> "0.0000000000000000" + "1" = 10^-17.
        {0.001, -2, "0,00", 1e-17},
        {-0.001, -2, "-0,00", -1e-17},
        {0, -2, "0", 0},
        {0, 5, "0", 0},
        {0.000015, 3, "0", 1e-17},
        {1000, 0, "1.000", 1000},
        {999, 0, "999", 999},
        {1000000, 0, "1.000.000", 1000000},
        {-1000000, -2, "-1.000.000,00", -1000000},
        // Binary noise below the 15th digit does not cut a cent away.
        {2582.2799999999997, -2, "2.582,28", 2582.28},
        {0.1 + 0.2, 2, "0,3", 0.3},
        {0.1 + 0.2, -9, "0,300000000", 0.3},
        // Five 9s carrying through the shown decimals into the integer part,
        // and keeping the leading zero of the decimals.
        {7.99999999, -2, "8,00", 8},
        {0.0899999, -2, "0,09", 0.09000000000000001},
        {19.00999999, -3, "19,010", 19.01},
        {19.00999995, -3, "19,009", 19.009},
        // Exponent form: the first run of four 9s of the mantissa is cleaned;
        // the read-back text is short, so the final 1 lands in the 17th decimal.
        {9.99991234e-05, -13, "0,0001000001234", 0.00010000012340001},
        {1.23999912e-05, 12, "0,000012400001", 0.00001240000100001},
        {1.5e20, 0, "150.000.000.000.000.000.000", 1.5e20},
        {1e15, -2, "1.000.000.000.000.000,00", 1e15},
        {999999999999999.0, 0, "999.999.999.999.999", 999999999999999.0},
    };
    for (const auto& c : casi) {
        double valore = c.valore;
        std::string testo = "prima";
        velto::FormattaNumero(valore, testo, c.decimali);
        EXPECT_EQ(testo, c.testo) << c.valore << " con " << c.decimali;
        EXPECT_EQ(valore, c.dopo) << c.valore << " con " << c.decimali;
        EXPECT_FALSE(std::signbit(valore) && valore == 0) << c.valore;
        double comeValore = c.valore;
        EXPECT_EQ(velto::TestoNumero(comeValore, c.decimali), c.testo);
        EXPECT_EQ(comeValore, c.dopo);
    }
}

TEST(FormattaNumero, ValoreNonFinitoRifiutato) {
    double infinito = HUGE_VAL;
    std::string testo;
    EXPECT_THROW(velto::FormattaNumero(infinito, testo, 2), std::domain_error);
}

TEST(TestoNumero, TestoEValoreMostrato) {
    double valore = 1234.56789;
    EXPECT_EQ(velto::TestoNumero(valore, 1), "1.234,5");
    EXPECT_EQ(valore, 1234.5);
    valore = -0.125;
    EXPECT_EQ(velto::TestoNumero(valore, -2), "-0,12");
    EXPECT_DOUBLE_EQ(valore, -0.12);
}

// The text alone: the same as FormattaNumero's, cut and not rounded.
TEST(FormattaNumero, TestoFormattatoComeFormattaNumero) {
    EXPECT_EQ(velto::TestoFormattato(1234567.899, 2), "1.234.567,89");
    EXPECT_EQ(velto::TestoFormattato(0.32999999999999996, 2), "0,33");
    EXPECT_EQ(velto::TestoFormattato(446.7, -2), "446,70");
}

// The number text and the amount cut read the same 15 digits: a positive
// amount printed with d decimals takes the value the cut to d decimals gives.
// They part only where the text rounds a run of 9s up (12.9999999 prints
// as 13, the cut keeps 12) and below zero (the text cuts towards zero,
// the cut goes down).
TEST(FormattaNumero, ValoreMostratoComeTagliaImporto) {
    const double importi[] = {1500000 * 1.15, 100 * 0.29, 1000 * 1.005, 2582.2799999999997, 0.1 + 0.2, 1724999.99,
                              1234567.891,    1725000,    56.81,        4.35 * 100,         0.29 * 3,  1936.27 * 0.15,
                              999999999999.5};
    for (const double importo : importi)
        for (const std::int16_t decimali : {0, -2, -3}) {
            double mostrato = importo;
            std::string testo;
            velto::FormattaNumero(mostrato, testo, decimali);
            EXPECT_EQ(mostrato, velto::TagliaImporto(importo, -decimali)) << importo << " con " << decimali;
        }
    double nove = 12.9999999;
    EXPECT_EQ(velto::TestoNumero(nove, 0), "13");
    EXPECT_EQ(velto::TagliaImporto(12.9999999), 12);
    double negativo = -2.5;
    EXPECT_EQ(velto::TestoNumero(negativo, 0), "-2");
    EXPECT_EQ(velto::TagliaImporto(-2.5), -3);
}

TEST(SeparaMigliaia, GruppiDiTreDaDestra) {
    const std::pair<const char*, const char*> casi[] = {
        {"", ""}, {"7", "7"}, {"999", "999"}, {"1000", "1.000"}, {"123456", "123.456"}, {"1234567", "1.234.567"},
    };
    for (const auto& [cifre, atteso] : casi) EXPECT_EQ(velto::SeparaMigliaia(cifre), atteso) << cifre;
}

}  // namespace
