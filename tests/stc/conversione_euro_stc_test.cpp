// Euro conversion of a saved condition-survey case: only the advances are
// money.
#include <gtest/gtest.h>

#include "conversione_euro_stc.h"
#include "prova_conversione.h"

namespace velto {
namespace {

class ConversioneSTC : public test::ProvaConversione {
protected:
    ConversioneSTC() : ProvaConversione({"STC"}, ConversioneEuroSTC) {}
};

// Advances of 1,000,000 Lire: 1,000,000 / 1936.27 = 516.456.. -> 516.46. The
// quantities, the date, the increase and the reduction pass unchanged.
TEST_F(ConversioneSTC, SoloGliAccontiInEuro) {
    EXPECT_EQ(Converti("3000,2,10,600,0,2001,3,.25\r\n10,1000000,\"CONCORDATA\",2\r\n",
                       {"Comune di Citt\xe0", "Rilievo", "Delibera n. 5", ""}),
              "3000,2,10,600,0,2001,3,.25\r\n10,516.46,\"CONCORDATA\",2\r\n");
}

// A Lire case saved before its advances were entered gets the new-case
// advances in Euro.
TEST_F(ConversioneSTC, SenzaAccontiQuelliDiUnNuovoCaso) {
    EXPECT_EQ(Converti("0,0,0,0,0,1999,6,0\r\n", {"", "", "", ""}), "0,0,0,0,0,1999,6,0\r\n0,0,\"\",1\r\n");
}

TEST_F(ConversioneSTC, SenzaIntestazioneNienteScritto) {
    Rifiutata({std::nullopt, "3000,2,10,600,0,2001,3,.25\r\n0,0,\"\",1\r\n", "INT_STC.DAP"}, std::nullopt,
              std::nullopt);
}

}  // namespace
}  // namespace velto
