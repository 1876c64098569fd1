// The lot bases, the surcharge and increment percentages and the split of
// the fees into fees and accessory compensations.
#include "stato_parcella_sic.h"

#include <gtest/gtest.h>

#include "compensi_accessori.h"
#include "numeri_e_stringhe.h"

namespace velto {
namespace {

// Bases by kind of statement: "NORMALE" takes the larger sum for all three
// (and raises the design sum to it), the others keep base 3 on the executed.
TEST(ImportiBaseLottoSIC, BasiPerTipoDiParcella) {
    struct Caso {
        const char* tipo;
        double progetto, eseguito;
        double basi[3];
        double progettoDopo;
    };
    const Caso casi[] = {
        {"NORMALE", 100, 80, {100, 100, 100}, 100},   {"NORMALE", 80, 100, {100, 100, 100}, 100},
        {"NORMALE", 90, 90, {90, 90, 90}, 90},        {"CONSUNTIVA", 100, 80, {100, 100, 80}, 100},
        {"CONSUNTIVA", 80, 100, {100, 100, 100}, 80}, {"INTERROTTA", 100, 80, {100, 100, 80}, 100},
        {"INTERROTTA", 80, 100, {100, 100, 100}, 80}, {"CONSUNTIVA", 90, 90, {90, 90, 90}, 90},
        {"SCISSA", 100, 80, {-1, -1, -1}, 100},
    };
    for (const Caso& c : casi) {
        double progetto = c.progetto, b1 = -1, b2 = -1, b3 = -1;
        ImportiBaseLottoSIC(c.tipo, progetto, c.eseguito, b1, b2, b3);
        EXPECT_EQ(b1, c.basi[0]) << c.tipo << " " << c.progetto << "/" << c.eseguito;
        EXPECT_EQ(b2, c.basi[1]) << c.tipo << " " << c.progetto << "/" << c.eseguito;
        EXPECT_EQ(b3, c.basi[2]) << c.tipo << " " << c.progetto << "/" << c.eseguito;
        EXPECT_EQ(progetto, c.progettoDopo) << c.tipo << " " << c.progetto << "/" << c.eseguito;
    }
}

// Sums of absolute amounts: a negative amount counts as the positive one.
TEST(SommaImportiLottoSIC, ImportiInValoreAssoluto) {
    CasoSIC caso;
    caso.NumeroLottiSIC = caso.NumeroVociSIC = 2;
    caso.Voci[2].ImportoProgettoVoceSIC = -6000;
    caso.Voci[2].ImportoEseguitoVoceSIC = 1000;
    double progetto = -1, eseguito = -1;
    SommaImportiLottoSIC(caso, 1, progetto, eseguito);
    EXPECT_EQ(progetto, 0);
    EXPECT_EQ(eseguito, 0);
    SommaImportiLottoSIC(caso, 2, progetto, eseguito);
    EXPECT_EQ(progetto, 6000);
    EXPECT_EQ(eseguito, 1000);
}

TEST(PercentualiSIC, MaggiorazioniEIncrementi) {
    struct Caso {
        const char* blocco;
        const char* codice;
        double percentuale;
    };
    const Caso maggiorazioni[] = {
        {"11111", "SC1", 50},      {"00001", "SC1", 20},      {"10100", "SC1", 15}, {"11001", "SC1", 40},
        {"1111111111", "SC2", 50}, {"1000000001", "SC2", 10}, {"", "SC2", 0},       {"", "SC1", 0},
        {"11", "SC2", 10},
    };
    for (const Caso& c : maggiorazioni)
        EXPECT_EQ(PercentualeMaggiorazioniSIC(c.blocco, c.codice), c.percentuale) << c.codice << " " << c.blocco;
    const Caso incrementi[] = {
        {"111", "", 55}, {"010", "", 25}, {"122", "", 15}, {"221", "", 15}, {"220", "", 0}, {"000", "", 0}, {"", "", 0},
    };
    for (const Caso& c : incrementi) EXPECT_EQ(PercentualeIncrementiSIC(c.blocco), c.percentuale) << c.blocco;
}

// The fees of a Lire statement split into fees and compensations: 626 at a
// coefficient of 1,25 gives Int(500.8) = 500 and 126; a coefficient of 0 (no
// works amount) divides nothing.
TEST(PercentualiSIC, OnorariSenzaCompensi) {
    EXPECT_EQ(Int(DividiPerCoefficiente(626, 1.25)), 500);
    EXPECT_EQ(626 - Int(DividiPerCoefficiente(626, 1.25)), 126);
    EXPECT_EQ(DividiPerCoefficiente(0, 0), 0);
}

}  // namespace
}  // namespace velto
