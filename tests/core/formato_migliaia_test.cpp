#include "formato_migliaia.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

struct CasoFormato {
    double valore;
    int decimali;
    const char* testo;
};

const CasoFormato kCasi[] = {
    {120.5, 2, "120,50"},
    {1234567.891, 2, "1.234.567,89"},
    {999999.99, 2, "999.999,99"},  // ten characters, the width of a statement's field
    {1000000, 2, "1.000.000,00"},
    {1e12, 2, "1.000.000.000.000,00"},
    {0, 2, "0,00"},
    {0, 0, "0"},
    {0.07, 2, "0,07"},
    // Half away from zero on the third decimal.
    {0.125, 2, "0,13"},
    {0.124, 2, "0,12"},
    {999999.995, 2, "1.000.000,00"},
    {-1234.565, 2, "-1.234,57"},
    // 2.675 is stored just below itself: its 15 digits decide, not its binary tail.
    {2.675, 2, "2,68"},
    {0.1 + 0.2, 2, "0,30"},
    {1234.5, 0, "1.235"},
    {1234.4, 0, "1.234"},
    {0.5, 0, "1"},
    {-2.5, 0, "-3"},
    {999, 0, "999"},
    // Rounded to zero: no sign.
    {-0.001, 2, "0,00"},
    {-0.4, 0, "0"},
};

struct CasoSchema {
    double valore;
    const char* schema;
    const char* testo;
};

// The patterns of the structural windows and drawings.
const CasoSchema kSchemi[] = {
    // Labels of the drawings: no digit before the comma for a whole part of 0.
    {6.03, "####.00", "6,03"},
    {0.5, "####.00", ",50"},
    {-85.26, "####.0", "-85,3"},
    {0, "####.0", ",0"},
    {1234.567, "####.00", "1234,57"},
    // Result boxes.
    {0.15, "###0.0", "0,2"},
    {18.1619, "###0.00", "18,16"},
    {-20.07, "###0.0", "-20,1"},
    {-0.04, "###0.0", "0,0"},
    {12345.678, "#0.00", "12345,68"},
    {-2.5, "###0", "-3"},
    {2920.0 / 729.0, "##0.000000000", "4,005486968"},
    // Grouped whole numbers: a whole part of 0 shows nothing at all.
    {79999.99999999999, "###,###,###,###,###", "80.000"},
    {0.4, "###,###,###,###,###", ""},
    {-0.4, "###,###,###,###,###", ""},
    {1234567890123.0, "###,###,###,###,###", "1.234.567.890.123"},
    // More whole digits than places: all shown.
    {123456, "#0.00", "123456,00"},
};

TEST(FormatoSchema, SchemiDeiDisegniEDelleFinestre) {
    for (const CasoSchema& caso : kSchemi)
        EXPECT_EQ(velto::FormatoSchema(caso.valore, caso.schema), caso.testo) << caso.valore << " " << caso.schema;
}

TEST(FormatoSchema, SchemaNonAmmessoRifiutato) {
    EXPECT_THROW(velto::FormatoSchema(1, "##.##"), std::invalid_argument);
    EXPECT_THROW(velto::FormatoSchema(1, "€#0"), std::invalid_argument);
}

TEST(FormatoMigliaia, SchemiDelleParcelle) {
    for (const CasoFormato& caso : kCasi)
        EXPECT_EQ(velto::FormatoMigliaia(caso.valore, caso.decimali), caso.testo) << caso.valore;
}

// The same texts with a locale whose separators are the Italian ones set in
// the C and C++ libraries: the routine reads neither.
TEST(FormatoMigliaia, IndipendenteDalLocale) {
    const std::string precedente = std::setlocale(LC_ALL, nullptr);
    const char* italiano = std::setlocale(LC_ALL, "it_IT.UTF-8")  ? "it_IT.UTF-8"
                           : std::setlocale(LC_ALL, "it_IT.utf8") ? "it_IT.utf8"
                                                                  : nullptr;
    if (!italiano)
        GTEST_SKIP() << "no Italian locale on this machine";
    const std::locale globale = std::locale::global(std::locale(italiano));
    for (const CasoFormato& caso : kCasi)
        EXPECT_EQ(velto::FormatoMigliaia(caso.valore, caso.decimali), caso.testo) << caso.valore;
    for (const CasoSchema& caso : kSchemi)
        EXPECT_EQ(velto::FormatoSchema(caso.valore, caso.schema), caso.testo) << caso.valore;
    std::locale::global(globale);
    std::setlocale(LC_ALL, precedente.c_str());
}

TEST(FormatoMigliaia, ValoreNonFinitoRifiutato) {
    EXPECT_THROW(velto::FormatoMigliaia(std::numeric_limits<double>::infinity(), 2), std::domain_error);
    EXPECT_THROW(velto::FormatoMigliaia(std::nan(""), 0), std::domain_error);
    EXPECT_THROW(velto::FormatoSchema(-std::numeric_limits<double>::infinity(), "####.0"), std::domain_error);
}

}  // namespace
