/*
 * Exercises the structural helpers: the INP steel profile table and allowable steel stresses, the
 * search for both extremes with their positions, a quicksort that carries a companion array along
 * with its keys, blank removal and padding of two texts to equal length, rounding to multiples of
 * five at a scale, and a modulo that is never negative. Most tests run a table of cases through
 * one function and compare every output. Unknown inputs to the lookups are expected to give
 * records of all ones rather than errors.
 */
#include "arrotonda_5.h"
#include "estremi_ordinamento.h"
#include "profili_acciaio.h"
#include "testi_allineati.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace {

// Only exact height texts are found: a height between table rows ("130"), a prefixed name ("NP
// 140") and an empty text all expect every field to be 1.
TEST(ProfiliAcciaio, TabellaINPETensioni) {
    struct Caso {
        const char* altezza;
        velto::ProfiloINP atteso;
    };
    const Caso casi[] = {
        {"80", {80, 42, 7.7, 5.94, 19.4, 3.9, 5.9, 77.7}},
        {"120", {120, 58, 14.2, 11.1, 54.5, 5.1, 7.7, 327}},
        {"140", {140, 66, 18.2, 14.3, 81.8, 5.7, 8.6, 572}},
        {"250", {250, 110, 49.7, 39, 397, 9, 13.6, 4958}},
        {"360", {360, 143, 97, 76.1, 1087, 13, 19.5, 19580}},
        {"400", {400, 155, 118, 92.5, 1461, 14.4, 21.6, 29210}},
        {"130", {1, 1, 1, 1, 1, 1, 1, 1}},
        {"NP 140", {1, 1, 1, 1, 1, 1, 1, 1}},
        {"", {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : casi) {
        const velto::ProfiloINP p = velto::DatiProfiloINP(c.altezza);
        const velto::ProfiloINP& a = c.atteso;
        // Packing all eight fields into arrays compares them in one assertion, so a failing case
        // prints every field at once.
        EXPECT_EQ((std::array{p.Altezza, p.Larghezza, p.AreaSezione, p.Peso, p.ModuloResistenza, p.SpessoreAnima,
                              p.SpessoreAla, p.MomentoInerzia}),
                  (std::array{a.Altezza, a.Larghezza, a.AreaSezione, a.Peso, a.ModuloResistenza, a.SpessoreAnima,
                              a.SpessoreAla, a.MomentoInerzia}))
            << c.altezza;
    }

    // Grade names must match exactly: upper-case "FE 430" and "Fe430" without its blank both fall
    // back to 1 for sigma and tau.
    const std::tuple<const char*, double, double> acciai[] = {
        {"Fe 360", 1600, 924}, {"Fe 430", 1900, 1096}, {"Fe 510", 2400, 1386}, {"FE 430", 1, 1}, {"Fe430", 1, 1},
    };
    for (const auto& [tipo, sigma, tau] : acciai) {
        const velto::TensioniAmmissibili t = velto::TensioniAcciaio(tipo);
        EXPECT_EQ(t.SigmaAmmissibile, sigma) << tipo;
        EXPECT_EQ(t.TauAmmissibile, tau) << tipo;
    }
}

TEST(MassimoMinimoConIndice, EstremiEUltimaPosizione) {
    struct Caso {
        std::vector<double> valori;
        double massimo, minimo;
        int indiceMassimo, indiceMinimo;  // 99: left as passed
    };
    // Positions are 1-based and the last tie wins: in {3, -2, 5, -7, 5} the maximum 5 sits at
    // positions 3 and 5, and 5 is expected; in {0, 0} both indices become 2 because 0 ties the
    // starting value.
    const Caso casi[] = {
        {{3, -2, 5, -7, 5}, 5, -7, 5, 4},
        {{0, 0}, 0, 0, 2, 2},
        {{-1, -3, -3}, 0, -3, 99, 3},
        {{4, 1}, 4, 0, 1, 99},
        {{}, 0, 0, 99, 99},
        // More than ten values of one sign are no limit.
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1}, 12, -1, 12, 13},
    };
    for (const auto& c : casi) {
        // The seeds -1 and 1 do not survive: the expected results show both extremes starting from
        // 0, so an all-negative list keeps maximum 0 and leaves its index at 99, and an empty list
        // gives 0 and 0 with both indices untouched.
        double massimo = -1, minimo = 1;
        int iMax = 99, iMin = 99;
        velto::MassimoMinimoConIndice(c.valori, massimo, minimo, iMax, iMin);
        EXPECT_EQ(massimo, c.massimo);
        EXPECT_EQ(minimo, c.minimo);
        EXPECT_EQ(iMax, c.indiceMassimo);
        EXPECT_EQ(iMin, c.indiceMinimo);
    }
}

// The range da..a is inclusive, and each key swap is mirrored in altro, so the pairs stay
// together; positions outside the range are never touched.
TEST(OrdinaRapido, ChiaviConCompagni) {
    struct Caso {
        std::vector<double> chiavi, altro;
        int da, a;
        std::vector<double> chiaviAttese, altroAtteso;
    };
    const Caso casi[] = {
        {{3, 1, 2}, {30, 10, 20}, 0, 2, {1, 2, 3}, {10, 20, 30}},
        {{2, 1}, {20, 10}, 0, 1, {1, 2}, {10, 20}},
        {{5, 5}, {1, 2}, 0, 1, {5, 5}, {1, 2}},
        // Equal keys: traced by hand through the middle-pivot partitions, the
        // 0 first at position 2 ends first.
        {{9, 4, 0, 7, 0, 3, 8, 1},
         {90, 40, 1, 70, 2, 30, 80, 10},
         0,
         7,
         {0, 0, 1, 3, 4, 7, 8, 9},
         {1, 2, 10, 30, 40, 70, 80, 90}},
        // Only the range moves.
        {{9, 3, 2, 1, 0}, {90, 30, 20, 10, 0}, 1, 3, {9, 1, 2, 3, 0}, {90, 10, 20, 30, 0}},
        {{2, 1}, {20, 10}, 1, 1, {2, 1}, {20, 10}},
    };
    for (const auto& c : casi) {
        auto chiavi = c.chiavi;
        auto altro = c.altro;
        velto::OrdinaRapido(chiavi, altro, c.da, c.a);
        EXPECT_EQ(chiavi, c.chiaviAttese);
        EXPECT_EQ(altro, c.altroAtteso);
    }

    // The range is checked against both vectors: the companion of size 2 cannot hold index 2, a
    // negative start fails, and an end of 3 on three keys fails, each with out_of_range.
    std::vector<double> chiavi{3, 2, 1}, corto{1, 2};
    EXPECT_THROW(velto::OrdinaRapido(chiavi, corto, 0, 2), std::out_of_range);
    EXPECT_THROW(velto::OrdinaRapido(chiavi, chiavi, -1, 1), std::out_of_range);
    EXPECT_THROW(velto::OrdinaRapido(chiavi, chiavi, 1, 3), std::out_of_range);
}

// TogliSpazi drops blanks only; a tab stays where it is.
TEST(TestiAllineati, TogliSpaziEPareggiaLunghezza) {
    EXPECT_EQ(velto::TogliSpazi("  A B  C "), "ABC");
    EXPECT_EQ(velto::TogliSpazi("A\tB"), "A\tB");

    const std::tuple<const char*, const char*, const char*, const char*> casi[] = {
        {"12", "1.234", "   12", "1.234"},
        {"1.234", "12", "1.234", "   12"},
        {"abc", "xyz", "abc", "xyz"},
        {"€ 5", "€ 1.000", "    € 5", "€ 1.000"},  // characters, not bytes
    };
    // The shorter text is padded on the left with blanks up to the other's length counted in
    // characters: "€ 5" has three, "€ 1.000" seven, so four blanks are added; texts of equal
    // length are left alone.
    for (const auto& [primo, secondo, primoAtteso, secondoAtteso] : casi) {
        std::string p = primo, s = secondo;
        velto::PareggiaLunghezza(p, s);
        EXPECT_EQ(p, primoAtteso);
        EXPECT_EQ(s, secondoAtteso);
    }
}

// Scale 0 rounds to multiples of 5 and scale 2 to multiples of 0.05; up rounds away from zero
// (-12.3 gives -15), and exact multiples stay as they are.
TEST(ArrotondaA5, MultipliDiCinque) {
    struct Caso {
        double valore;
        std::uint8_t scala, perEccesso;
        double atteso;
    };
    // clang-format off
    const Caso casi[] = {
        {12.3, 0, 1, 15},   {12.3, 0, 0, 10},    {15, 0, 1, 15},     {15, 0, 0, 15},
        {15.2, 0, 1, 20},   {15.2, 0, 0, 15},    {-12.3, 0, 1, -15}, {0.123, 2, 1, 0.15},
        {10, 0, 1, 10},     {10.01, 0, 1, 15},   {7, 0, 0, 5},       {0, 2, 1, 0},
        {328.2, 0, 1, 330}, {325, 0, 1, 325},    {325.01, 0, 1, 330},
        {12.3, 1, 1, 15},   // another scale counts as 0
        {12.3, 0, 7, 15},   // another direction counts as up
        {0.55, 2, 1, 0.55}, // 0.55 x 100 is 55.00000000000001 in binary
        {3.55, 2, 1, 3.55}, {3.551, 2, 1, 3.6}, {3.549, 2, 0, 3.5},
    };
    // clang-format on
    for (const auto& c : casi)
        EXPECT_EQ(velto::ArrotondaA5(c.valore, c.scala, c.perEccesso), c.atteso)
            << c.valore << " " << int(c.scala) << " " << int(c.perEccesso);
}

// The remainder always lies in [0, divisor): -7 by 5 gives 3, not -2, and fractions are kept, so
// 7.5 gives 2.5; a zero divisor throws domain_error.
TEST(ModuloReale, RestoNonNegativoConDivisorePositivo) {
    const std::tuple<double, double, double> casi[] = {{7, 5, 2}, {-7, 5, 3}, {10, 5, 0}, {7.5, 5, 2.5}};
    for (const auto& [dividendo, divisore, resto] : casi)
        EXPECT_EQ(velto::ModuloReale(dividendo, divisore), resto) << dividendo;
    EXPECT_THROW(velto::ModuloReale(1, 0), std::domain_error);
}

}  // namespace
