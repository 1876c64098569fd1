#include <gtest/gtest.h>

#include "importo_in_lettere.h"

namespace {

// Words built by hand from the group rules: milliards, millions, thousands,
// the hundreds digit, then the last two digits; tens lose their vowel before
// "uno" and "otto", hundreds keep it.
TEST(ImportoInLettere, ParoleECentesimi) {
    struct Caso {
        double importo;
        const char* testo;
        double dopo;  // the caller's variable, cut to the cent
    };
    const Caso casi[] = {
        {1234567.89, "unmilioneduecentotrentaquattromilacinquecentosessantasette/89", 1234567.89},
        {21, "ventuno/00", 21},
        {100000, "centomila/00", 100000},
        {2001000, "duemilionimille/00", 2001000},
        {0, "zero/00", 0},
        {1000, "mille/00", 1000},
        {1001, "milleuno/00", 1001},
        {2000, "duemila/00", 2000},
        {1100, "millecento/00", 1100},
        {211000, "duecentoundicimila/00", 211000},
        {1e9, "unmiliardo/00", 1e9},
        {3e9, "tremiliardi/00", 3e9},
        {108, "centootto/00", 108},
        {180, "centoottanta/00", 180},
        {101, "centouno/00", 101},
        {88, "ottantotto/00", 88},
        {0.5, "/50", 0.5},
        {12.349, "dodici/34", 12.34},
        {999999999999.99,
         "novecentonovantanovemiliardinovecentonovantanovemilioninovecentonovantanovemila"
         "novecentonovantanove/99",
         999999999999.99},
        // No words outside 0 .. 10^12: the variable stays as it was.
        {1e12, "", 1e12},
        {-5, "", -5},
    };
    for (const Caso& caso : casi) {
        double importo = caso.importo;
        EXPECT_EQ(velto::ImportoInLettere(importo), caso.testo) << caso.importo;
        EXPECT_DOUBLE_EQ(importo, caso.dopo) << caso.importo;
    }
}

TEST(ImportoInLettere, CentinaiaFuoriDalGruppoNonHannoParole) {
    EXPECT_EQ(velto::CentinaiaInLettere(999), "novecentonovantanove");
    EXPECT_EQ(velto::CentinaiaInLettere(0), "");
    EXPECT_EQ(velto::CentinaiaInLettere(1000), "");
    EXPECT_EQ(velto::CentinaiaInLettere(-1), "");
}

}  // namespace
