// The fill planks: the list of codes, their split and the fit test.
#include "tavelloni.h"

#include <gtest/gtest.h>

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

}  // namespace
