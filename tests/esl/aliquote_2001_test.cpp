// The rate tables of Tab. B and Tab. B1, their columns and the letter lists
// of the statement.
#include "aliquote_2001.h"

#include <gtest/gtest.h>

#include <string>

#include "testo_numero.h"

namespace velto::test {
namespace {

// All base services together make the whole Tab. A fee: every column sums to
// 1, shown to two decimals as the statement shows a rate sum.
TEST(Aliquote2001, OgniColonnaDellaTabellaBSommaAUno) {
    for (int c = 1; c < kColonneAliquote; ++c) {
        double somma = 0;
        for (int r = 1; r <= 11; ++r) somma += AliquoteBase2001[r][c];
        std::string testo;
        FormattaNumero(somma, testo, 2);
        EXPECT_EQ(testo, "1") << "colonna " << c;
    }
    for (int r = 0; r < 12; ++r) EXPECT_EQ(AliquoteBase2001[r][0], 0);
    for (int c = 0; c < kColonneAliquote; ++c) EXPECT_EQ(AliquoteBase2001[0][c], 0);
}

// o2 to o5 (rows 4 to 7) are 0.015 everywhere but o4 in class III (column 6)
// and o5 in class I/e (column 2), 0.15.
TEST(Aliquote2001, IndaginiDellaTabellaB1) {
    for (int r = 4; r <= 7; ++r) {
        for (int c = 1; c < kColonneAliquote; ++c) {
            const bool eccezione = (r == 6 && c == 6) || (r == 7 && c == 2);
            EXPECT_EQ(AliquoteIntegrative2001[r][c], eccezione ? 0.15 : 0.015) << r << "/" << c;
        }
    }
    EXPECT_EQ(kLettereIntegrative2001[6], "o4");
    EXPECT_EQ(kLettereIntegrative2001[7], "o5");
    EXPECT_EQ(AliquoteIntegrative2001[17][1], 0.10);  // l4, per staff member
    EXPECT_EQ(AliquoteIntegrative2001[0][5], 0);
}

TEST(Aliquote2001, ColonnaDiClasseECategoria) {
    struct Caso {
        const char* classe;
        const char* categoria;
        int colonna;
    };
    const Caso casi[] = {
        {"1", "a", 1}, {"1", "c", 1}, {"1", "d", 1}, {"1", "e", 2}, {"1", "f", 3},  {"1", "g", 4}, {"1", "h", 0},
        {"1", "A", 0}, {"2", "x", 5}, {"3", "c", 6}, {"5", " ", 8}, {"9", "x", 12}, {"0", "a", 0}, {"", "a", 0},
    };
    for (const auto& c : casi) EXPECT_EQ(ColonnaAliquote(c.classe, c.categoria), c.colonna) << c.classe << c.categoria;
}

// Letters are whole items of the string: "l" is not found in "l1", nor "a"
// in "A" or "a ".
TEST(Aliquote2001, ElenchiDelleFasi) {
    EXPECT_EQ(PrestazioniBasePreliminare("a+b+c+l"), "a+b");
    EXPECT_EQ(PrestazioniBaseDefinitivo("a+b+c+l"), "c");
    EXPECT_EQ(PrestazioniBaseEsecutivo("a+b+c+l"), "");
    EXPECT_EQ(PrestazioniBaseDirezioneLavori("a+b+c+l"), "l");
    EXPECT_EQ(PrestazioniBasePreliminare("b+e"), "b");
    EXPECT_EQ(PrestazioniBaseDefinitivo("b+e"), "e");
    EXPECT_EQ(PrestazioniBaseEsecutivo("f+g+h+i"), "f+g+h+i");
    EXPECT_EQ(PrestazioniBaseDirezioneLavori("l1"), "l1");
    EXPECT_EQ(PrestazioniBaseDirezioneLavori("l+l1"), "l+l1");
    EXPECT_EQ(PrestazioniBasePreliminare("A+a "), "");
    EXPECT_EQ(PrestazioniIntegrativeDefinitivo("q+r2"), "q+r2");
    EXPECT_EQ(PrestazioniIntegrativePreliminare("o1+o4+l4"), "o1+o4");
    EXPECT_EQ(PrestazioniIntegrativeDirezioneLavori("o1+o4+l4"), "l4");
    EXPECT_EQ(PrestazioniIntegrativeEsecutivo("m+s"), "s");
    EXPECT_EQ(PrestazioniIntegrativePreliminare(""), "");
}

TEST(Aliquote2001, PrestazionePresente) {
    EXPECT_TRUE(PrestazionePresente("a+l1", "l1"));
    EXPECT_FALSE(PrestazionePresente("a+l1", "l"));
    EXPECT_TRUE(PrestazionePresente("l", "l"));
    EXPECT_FALSE(PrestazionePresente("", "a"));
    EXPECT_FALSE(PrestazionePresente("L", "l"));
}

}  // namespace
}  // namespace velto::test
