// The clay planks: the list of codes, their split, weight and fit test.
#include "tavelloni.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace velto;

TEST(Tavelloni, Elenco) {
    const auto& codici = CodiciTavelloni();
    ASSERT_EQ(codici.size(), 37u);
    EXPECT_EQ(codici[0], "50 x 3");
    EXPECT_EQ(codici[1], "60 x 3");
    EXPECT_EQ(codici[2], "60 x 4");
    EXPECT_EQ(codici[6], "100 x 4");
    EXPECT_EQ(codici[7], "60 x 6");
    EXPECT_EQ(codici[16], "150 x 6");
    EXPECT_EQ(codici[kTavelloneIniziale], "90 x 8");
    EXPECT_EQ(codici[36], "150 x 10");
}

TEST(Tavelloni, DivisioneEControllo) {
    const MisureTavellone misure = DividiTavellone("90 x 8");
    EXPECT_EQ(misure.lunghezza, 90);
    EXPECT_EQ(misure.altezza, 8);
    EXPECT_EQ(DividiTavellone("150 x 10").altezza, 10);
    EXPECT_EQ(DividiTavellone("").lunghezza, 0);
    struct Caso {
        double altezzaMassima, larghezza;
        EsitoTavellone atteso;
    };
    const Caso casi[] = {
        {8, 90, EsitoTavellone::Entra},  // equal sizes pass
        {7.5, 90, EsitoTavellone::TroppoAlto},
        {8, 80, EsitoTavellone::TroppoLargo},
        {7.5, 80, EsitoTavellone::TroppoAlto},  // the height first
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(ControllaTavellone(misure, caso.altezzaMassima, caso.larghezza), caso.atteso);
}

// Every code of the list by its height; the weight goes by the last
// character alone, and a text without three parts reads 0 for what it lacks.
TEST(Tavelloni, PesoLunghezzaAltezza) {
    const std::map<double, double> pesi = {{3, 25}, {4, 29}, {6, 33}, {8, 38}, {10, 45}};
    for (const std::string& codice : CodiciTavelloni()) {
        SCOPED_TRACE(codice);
        EXPECT_EQ(PesoTavellone(codice), pesi.at(AltezzaTavellone(codice)));
        EXPECT_EQ(LunghezzaTavellone(codice), DividiTavellone(codice).lunghezza);
    }
    EXPECT_EQ(LunghezzaTavellone("50 x 3"), 50);
    EXPECT_EQ(AltezzaTavellone("150 x 10"), 10);
    EXPECT_EQ(PesoTavellone("999 x 0"), 45);
    for (const char* codice : {"", "90", "90 x"}) {
        SCOPED_TRACE(codice);
        EXPECT_EQ(AltezzaTavellone(codice), 0);
    }
    EXPECT_EQ(PesoTavellone(""), 0);
    EXPECT_EQ(PesoTavellone("90 x 7"), 0);
    EXPECT_EQ(LunghezzaTavellone(""), 0);
}

}  // namespace
