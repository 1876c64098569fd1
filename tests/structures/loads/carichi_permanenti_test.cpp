// The seven computed items of the permanent-load dialog, each cut to a whole
// number. Working: the figures follow from the item formulas by hand.
#include "carichi_permanenti.h"

#include <gtest/gtest.h>

#include "testo_carico.h"

namespace {

using namespace velto;

TEST(CaricoNeve, ZonaAltitudineInclinazione) {
    struct Caso {
        int zona;
        double altezza, inclinazione, atteso;
    };
    const Caso casi[] = {
        {1, 100, 0, 90},     // below 300 m and 20 degrees: the zone value
        {2, 1000, 30, 123},  // (60 + 0.15 x 700) x (1 - 0.025 x 10) = 165 x 0.75 = 123.75
        {1, 1500, 60, 0},    // (90 + 180) x (1 - 0.025 x 40) = 270 x 0
        {2, 333, 0, 64},     // 60 + 0.15 x 33 = 64.95
        {1, 300, 20, 90},    // exactly at both thresholds
        {0, 1000, 0, 105},   // no zone: 0.15 x 700
        {1, 5000, 0, 795},   // 90 + 0.15 x 4700 = 90 + 705
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.zona) + " " + std::to_string(caso.altezza));
        EXPECT_EQ(CaricoNeve(caso.zona, caso.altezza, caso.inclinazione), caso.atteso);
    }
}

TEST(VociPermanenti, FormuleDeiPannelli) {
    EXPECT_EQ(CaricoSoffitto(0, {1.5, 1.5, 0, 0}), 30);  // 20 x 1.5
    EXPECT_EQ(CaricoSoffitto(1, {1.5, 1.5, 0, 0}), 18);  // 12 x 1.5
    EXPECT_EQ(CaricoSoffitto(4, {1.5, 1.5, 0, 0}), 65);
    EXPECT_EQ(CaricoSoffitto(5, {1.5, 1.5, 0, 77.7}), 77);
    EXPECT_EQ(CaricoSoffitto(-1, {1.5, 1.5, 0, 77}), 0);
    EXPECT_EQ(CaricoMassetto(0, {5, 0, 0, 0, 0}), 120);   // 24 x 5
    EXPECT_EQ(CaricoMassetto(3, {0, 0, 0, 7.5, 0}), 30);  // 4 x 7.5
    EXPECT_EQ(CaricoMassetto(3, {5, 0, 0, 7.5, 0}), 30);  // only the selected material's box
    EXPECT_EQ(CaricoMassetto(4, {5, 0, 0, 0, 44.9}), 44);
    EXPECT_EQ(CaricoManto(0, 500), 80);
    EXPECT_EQ(CaricoManto(8, 33.3), 33);
    EXPECT_EQ(CaricoManto(-1, 33), 0);
    EXPECT_EQ(CaricoImpermeabilizzazione(0, 0), 25);
    EXPECT_EQ(CaricoImpermeabilizzazione(2, 12.5), 12);
    EXPECT_EQ(CaricoPavimentazione(15, 0), 270);    // "PIETRINI in porfido    ( 40 mm )"
    EXPECT_EQ(CaricoPavimentazione(13, 55.5), 55);  // "Altro tipo di pavimentazione"
    EXPECT_EQ(CaricoPavimentazione(12, 0), 200);
    EXPECT_EQ(CaricoPavimentazione(-1, 55), 0);
}

TEST(CaricoTramezzi, RipartizioneSullArea) {
    // 110 x 1.5 x 2.7 x 20 / 50 = 178.2
    EXPECT_EQ(CaricoTramezzi(1, {0, 110, 2.7, 20, 50}), 178);
    EXPECT_EQ(CaricoTramezzi(1, {0, 110, 2.7, 0, 50}), 0);
    EXPECT_EQ(CaricoTramezzi(2, {80.9, 110, 2.7, 20, 50}), 80);
    EXPECT_EQ(CaricoTramezzi(0, {80, 110, 2.7, 20, 50}), 0);
    // An area that is not above 0 never reaches the division.
    EXPECT_FALSE(CaricoTramezzi(1, {0, 110, 2.7, 20, 0}).has_value());
    EXPECT_FALSE(CaricoTramezzi(1, {0, 110, 2.7, 20, -1}).has_value());
    EXPECT_EQ(CaricoTramezzi(2, {80, 110, 2.7, 20, 0}), 80);
}

// Items 6 at 12.5 and 8 at 100 give "112,5", which reads back as 112.5.
TEST(VociPermanenti, SommaInTesto) {
    const std::string testo = TestoCarico(0 + 0 + 0 + 0 + 0 + 12.5 + 0 + 100);
    EXPECT_EQ(testo, "112,5");
    EXPECT_EQ(ValoreTestoCarico(testo), 112.5);
}

}  // namespace
