// Euro conversion of a saved topographic-survey case: only the advances are
// money.
#include <gtest/gtest.h>

#include "caso_rpa.h"
#include "conversione_euro_rpa.h"
#include "prova_conversione.h"

namespace velto {
namespace {

const test::Testata kTestata = {"Comune di Citt\xe0", "Rilievo della strada", "Delibera n. 5", ""};

// 12.5 ha at 1:500 with slope 6 and b, 3 ha at 1:10.000 with f; profiles;
// two section groups; 4 points.
const std::string kDati =
    "0,0,0,0,0,0,0\r\n12.5,6,1,0,0,0,0\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"
    "3,0,0,0,0,0,1\r\n2.5\r\n.75\r\n25,15\r\n"
    "0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n"
    "0,0\r\n0,0\r\n0,0\r\n18.5,2147483647\r\n4\r\n";

class ConversioneEuroRPATest : public test::ProvaConversione {
protected:
    ConversioneEuroRPATest() : ProvaConversione({"RPA"}, ConversioneEuroRPA) {}
};

// Advances 1,000,000 Lire / 1936.27 = 516.456.. -> 516.46; the reduction,
// lines 1 to 27 and the header's texts (on one line) as they were.
TEST_F(ConversioneEuroRPATest, SoloGliAccontiInEuro) {
    EXPECT_EQ(Converti(kDati + "10,1000000,\"CONCORDATA\",2\r\n", kTestata), kDati + "10,516.46,\"CONCORDATA\",2\r\n");
    // The module's fields hold the converted case.
    EXPECT_EQ(CampiCasoRPA().Acconti.Acconti, 516.46);
    EXPECT_EQ(CampiCasoRPA().ETTARI[1], 12.5);
    EXPECT_EQ(CampiCasoRPA().NUM_SEZ[17], 2147483647);
}

// A case without its advances line converts with a new case's advances.
TEST_F(ConversioneEuroRPATest, SenzaAccontiQuelliDiUnNuovoCaso) {
    EXPECT_EQ(Converti(kDati, kTestata), kDati + "0,0,\"\",1\r\n");
}

// A missing Lire header, or a case that does not read: no file changes.
TEST_F(ConversioneEuroRPATest, FileLireIllegibiliNessunFileScritto) {
    const Rifiuto casi[] = {
        {std::nullopt, kDati, "INT_RPA.DAP"},
        {test::IntestazioneLire(kTestata), "12.5,6,2,0,0,0,0\r\n", "INP_RPA.DAP"},
    };
    for (const Rifiuto& caso : casi) Rifiutata(caso, "vecchia", "vecchio");
}

}  // namespace
}  // namespace velto
