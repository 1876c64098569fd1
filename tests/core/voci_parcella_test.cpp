/*
 * Tests three helpers, each over a table of cases with the input echoed on failure: the decimals a
 * percentage gets from an amount's band or a fixed mode, rounding to the nearest multiple of a
 * step, and the coefficient and class/category texts.
 */
#include "arrotonda_multiplo.h"
#include "decimali_percentuale.h"
#include "testi_parcella.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimaliPercentuale, FasceSenzaVuotiECriterioFisso) {
    struct Caso {
        double importo;
        std::int16_t modo;
        std::int16_t decimali;
    };
    // Mode 0 picks by band, and half units just past each limit show no band leaves a gap; any
    // other mode is returned as it stands.
    const Caso casi[] = {
        {0, 0, 3},
        {99'999, 0, 3},
        {99'999.5, 0, 3},
        {100'000, 0, 4},
        {1'000'000, 0, 4},
        {1'000'000.5, 0, 5},
        {1'000'001, 0, 5},
        {10'000'000, 0, 5},
        {10'000'000.5, 0, 6},
        {500'000'000, 0, 6},
        {500'000'001, 0, 7},
        {1'000'000'000, 0, 7},
        {1'000'000'001, 0, 8},
        {100'000'000'000, 0, 8},
        {100'000'000'001, 0, 9},
        {1e15, 2, 2},
        {0, 5, 5},
    };
    for (const auto& c : casi) {
        // Starting at -1 makes a call that never writes the result fail.
        std::int16_t decimali = -1;
        velto::DecimaliPercentuale(c.importo, decimali, c.modo);
        EXPECT_EQ(decimali, c.decimali) << c.importo << " modo " << c.modo;
    }
}

TEST(ArrotondaAMultiplo, MultiploPiuVicinoMetaInGiu) {
    struct Caso {
        double valore;
        double passo;
        double atteso;
    };
    // Halfway values go down: 1235 at 10 gives 1230, 123,500 at 1000 gives 123,000. A step of 0
    // leaves the value unchanged.
    const Caso casi[] = {
        {1235, 10, 1230},
        {1236, 10, 1240},
        {1232, 5, 1230},
        {1234, 5, 1235},
        {1237, 5, 1235},
        {1238, 5, 1240},
        {1232.5, 5, 1230},
        {123'450, 500, 123'500},
        {123'760, 500, 124'000},
        {123'750, 500, 123'500},
        {123'456, 1000, 123'000},
        {123'500, 1000, 123'000},
        {123'501, 1000, 124'000},
        {1235, 1, 1235},
        {1235, 0, 1235},
        {45, 1000, 0},
        {0, 1000, 0},
        {999'999, 1000, 1'000'000},
        // Computed amounts carry binary noise; they round as shown.
        {1235.0000000000002, 10, 1230},
    };
    for (const auto& c : casi) {
        double valore = c.valore;
        velto::ArrotondaAMultiplo(valore, c.passo);
        EXPECT_EQ(valore, c.atteso) << c.valore << " a " << c.passo;
    }
}

TEST(TestiParcella, CoefficienteEClasseCategoria) {
    // Only the exact listed values print themselves; 1.15, 0 and 1.1 + 0.1 (not exactly 1.2) print
    // "1,00".
    const std::pair<double, const char*> coefficienti[] = {
        {0.7, "0,70"}, {1.2, "1,20"},  {1.1, "1,10"},       {1.4, "1,40"},
        {1.0, "1,00"}, {1.15, "1,00"}, {1.1 + 0.1, "1,00"}, {0, "1,00"},
    };
    for (const auto& [k, testo] : coefficienti) EXPECT_EQ(velto::TestoCoefficiente(k), testo) << k;

    // A category does not always follow its class: "5" with "b" gives "5", while "6" with none
    // gives "6/".
    const std::tuple<const char*, const char*, const char*> classi[] = {
        {"1", "a", "1/a"}, {"9", "c", "9/c"}, {"5", "b", "5"}, {"8", "", "8"}, {"5", "", "5"}, {"6", "", "6/"},
    };
    for (const auto& [classe, categoria, testo] : classi)
        EXPECT_EQ(velto::TestoClasseCategoria(classe, categoria), testo) << classe << categoria;
}

}  // namespace
