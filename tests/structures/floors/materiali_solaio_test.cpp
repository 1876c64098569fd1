/*
 * Tests the floor materials' table lookups and text parsers: concrete class data, steel allowable
 * stress, block height and unit weight from a block code, a moment coefficient from "1 / n" text,
 * and the last two characters of a string. The tests expect text the tables don't know to give 1.0
 * for table values and 0 for parsed numbers. The last test ties these functions to the lists the
 * window offers, so that no offered entry falls through to those fallbacks.
 */
#include "materiali_solaio.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "elenchi_solaio.h"

namespace {

// Puts the seven fields in one fixed order, so a single array comparison checks a whole concrete
// class.
std::array<double, 7> Campi(const velto::DatiCls& d) {
    return {d.SigmaC07, d.SigmaC, d.SigmaC09, d.SigmaCRidotta, d.TauC0, d.TauC1, d.ModuloElastico};
}

TEST(MaterialiSolaio, CaratteristicheClsDallaTabella) {
    // The result expected for any class the table lacks, including a known class with a stray
    // blank before or after it.
    const std::array<double, 7> uno = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    // clang-format off
    const std::pair<const char*, std::array<double, 7>> casi[] = {
        {"250", {59.5, 85.0, 76.5, 59.5, 5.33, 16.86, 284600}},  // stored, not 5.333 and 284605
        {"300", {68.25, 97.5, 87.75, 68.25, 6.0, 18.29, 311770}},
        {"400", {85.75, 122.5, 110.25, 85.75, 7.33, 21.14, 360000}},
        {"300 ", uno}, {" 300", uno}, {"", uno}, {"450", uno},
    };
    // clang-format on
    for (const auto& [classe, atteso] : casi)
        EXPECT_EQ(Campi(velto::CaratteristicheCls(classe)), atteso) << '"' << classe << '"';
}

TEST(MaterialiSolaio, TensioneAmmAcciaio) {
    // Only the exact spelling is found: "Fe B 44k", without its blank, gets the 1.0 fallback.
    const std::pair<const char*, double> casi[] = {
        {"Fe B 22 k", 1200}, {"Fe B 32 k", 1600}, {"Fe B 38 k", 2200}, {"Fe B 44 k", 2600},
        {"Fe B 44k", 1.0},   {"Fe 360", 1.0},     {"", 1.0},
    };
    for (const auto& [tipo, atteso] : casi) EXPECT_EQ(velto::TensioneAmmAcciaio(tipo), atteso) << '"' << tipo << '"';
}

TEST(MaterialiSolaio, AltezzaEPesoDelBlocco) {
    struct Caso {
        const char* codice;
        double altezza;
        double peso;
    };
    // Height and weight are found separately: "R 38 x 18" parses height 18 yet gets weight 1.0. A
    // malformed fourth word gives height 0 while the weight can still be 3.5.
    const Caso casi[] = {
        {"R 38 x 25", 25, 3.9},
        {"R 38 x 12", 12, 4.1},
        {"S 38 x 20", 20, 4.85},
        {"S 38 x 18", 18, 5.0},
        {"R 38 x 18", 18, 1.0},  // the R series has no 18
        {"S 38 x 30", 30, 1.0},
        // Every blank splits: the fourth word of "R  38 x 20" is "x".
        {"R  38 x 20", 0, 3.5},
        {"R 38 x", 0, 1.0},
        {"R 38 x h20", 0, 3.5},
        {"", 0, 1.0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(velto::AltezzaBlocco(c.codice), c.altezza) << '"' << c.codice << '"';
        EXPECT_EQ(velto::PesoUnitarioBlocco(c.codice), c.peso) << '"' << c.codice << '"';
    }
}

TEST(MaterialiSolaio, CoefficienteMomento) {
    // Only "1 / n" with single blanks yields n; every other shape yields 0.
    const std::pair<const char*, double> casi[] = {
        {"1 / 8", 8}, {"1 / 100", 100}, {"1/8", 0}, {"1 / ", 0}, {"1 /  8", 0}, {"1 / x", 0}, {"", 0},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(velto::CoefficienteMomento(testo), atteso) << '"' << testo << '"';
}

TEST(MaterialiSolaio, UltimiDueCaratteriContanoCaratteri) {
    // Counts characters, not bytes: "è" is two bytes in UTF-8, and each result keeps it whole.
    const std::pair<const char*, const char*> casi[] = {
        {"R 38 x 20", "20"},
        {"7", "7"},
        {"", ""},
        {"R 38 x 2\u00e8", "2\u00e8"},
        {"\u00e8\u00e8\u00e8", "\u00e8\u00e8"},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(velto::UltimiDueCaratteri(testo), atteso) << '"' << testo << '"';
}

// Every text the window offers is one the tables know.
TEST(MaterialiSolaio, OgniVoceDegliElenchiEConosciuta) {
    // 1.0 is the not-found value, so each offered entry must get something else.
    for (const auto classe : velto::kElencoTipoDiCls)
        EXPECT_NE(velto::CaratteristicheCls(classe).SigmaC, 1.0) << classe;
    for (const auto tipo : velto::kElencoTipoDiFerro) EXPECT_NE(velto::TensioneAmmAcciaio(tipo), 1.0) << tipo;
    for (const auto codice : velto::kElencoTavellone) {
        EXPECT_NE(velto::PesoUnitarioBlocco(codice), 1.0) << codice;
        // Each offered block code's height must equal the number in its last two characters, e.g.
        // "R 38 x 25" gives 25.
        EXPECT_EQ(velto::AltezzaBlocco(codice), std::stod(std::string(velto::UltimiDueCaratteri(codice)))) << codice;
    }
    // At least 8 means every offered coefficient text parses to a real divisor, never the 0
    // fallback.
    for (const auto& elenco : {std::span<const std::string_view>(velto::kElencoCoefficientiMezzeria),
                               std::span<const std::string_view>(velto::kElencoCoefficientiAppoggio)})
        for (const auto testo : elenco) EXPECT_GE(velto::CoefficienteMomento(testo), 8) << testo;
}

}  // namespace
