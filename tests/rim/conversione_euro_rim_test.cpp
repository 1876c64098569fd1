// Euro conversion of a saved building-survey case: only the advances are
// money.
#include <gtest/gtest.h>

#include "caso_rim.h"
#include "conversione_euro_rim.h"
#include "prova_conversione.h"

namespace velto {
namespace {

const test::Testata kTestata = {"Comune di Citt\xe0", "Rilievo del municipio", "Delibera n. 5", ""};

const std::string kDati =
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "120.5,1,2,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n.5,0,3,1\r\n"
    "7\r\n10,20.25\r\n0,1\r\n0,4\r\n0,1\r\n2\r\n80,0\r\n0,0\r\n0,0\r\n1,0\r\n";

class ConversioneEuroRIMTest : public test::ProvaConversione {
protected:
    ConversioneEuroRIMTest() : ProvaConversione({"RIM"}, ConversioneEuroRIM) {}
};

// Advances 1,000,000 Lire / 1936.27 = 516.456.. -> 516.46; the reduction,
// lines 1 to 22 and the header's texts (on one line) as they were.
TEST_F(ConversioneEuroRIMTest, SoloGliAccontiInEuro) {
    EXPECT_EQ(Converti(kDati + "10,1000000,\"CONCORDATA\",2\r\n", kTestata), kDati + "10,516.46,\"CONCORDATA\",2\r\n");
    // The module's fields hold the converted case.
    EXPECT_EQ(CampiCasoRIM().Acconti.Acconti, 516.46);
    EXPECT_EQ(CampiCasoRIM().MQ_PIANTA_REG[2], 120.5);
}

// A case without its advances line converts with a new case's advances.
TEST_F(ConversioneEuroRIMTest, SenzaAccontiQuelliDiUnNuovoCaso) {
    EXPECT_EQ(Converti(kDati, kTestata), kDati + "0,0,\"\",1\r\n");
}

// A missing Lire header, or a case that does not read: no file changes.
TEST_F(ConversioneEuroRIMTest, FileLireIllegibiliNessunFileScritto) {
    const Rifiuto casi[] = {
        {std::nullopt, kDati, "INT_RIM.DAP"},
        {test::IntestazioneLire(kTestata), "120.5,3,0,0\r\n", "INP_RIM.DAP"},
    };
    for (const Rifiuto& caso : casi) Rifiutata(caso, "vecchia", "vecchio");
}

}  // namespace
}  // namespace velto
