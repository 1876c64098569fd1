// Euro conversion of a saved condition-survey case: only the advances are
// money.
#include <gtest/gtest.h>

#include <filesystem>

#include "cartella_temporanea.h"
#include "conversione_euro.h"
#include "conversione_euro_stc.h"
#include "errore_file.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

class ConversioneSTC : public ::testing::Test {
protected:
    void SetUp() override { RegistraConvertitore("STC", ConversioneEuroSTC); }
    test::CartellaTemporanea cartella;
};

// Advances of 1,000,000 Lire: 1,000,000 / 1936.27 = 516.456.. -> 516.46. The
// quantities, the date, the increase and the reduction pass unchanged.
TEST_F(ConversioneSTC, SoloGliAccontiInEuro) {
    ScriviByte("INT_STC.DAP", "\"Comune di Citt\xe0\"\r\n\"Rilievo\"\r\n\"Delibera n. 5\"\r\n\"\"\r\n");
    ScriviByte("INP_STC.DAP", "3000,2,10,600,0,2001,3,.25\r\n10,1000000,\"CONCORDATA\",2\r\n");
    ConvertiInEuro("STC");
    EXPECT_EQ(LeggiByte("INT_STC_E.DAP"), "\"Comune di Citt\xe0\",\"Rilievo\",\"Delibera n. 5\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_STC_E.DAP"), "3000,2,10,600,0,2001,3,.25\r\n10,516.46,\"CONCORDATA\",2\r\n");
}

// A Lire case saved before its advances were entered gets the new-case
// advances in Euro.
TEST_F(ConversioneSTC, SenzaAccontiQuelliDiUnNuovoCaso) {
    ScriviByte("INT_STC.DAP", "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_STC.DAP", "0,0,0,0,0,1999,6,0\r\n");
    ConvertiInEuro("STC");
    EXPECT_EQ(LeggiByte("INP_STC_E.DAP"), "0,0,0,0,0,1999,6,0\r\n0,0,\"\",1\r\n");
}

TEST_F(ConversioneSTC, SenzaIntestazioneNienteScritto) {
    ScriviByte("INP_STC.DAP", "3000,2,10,600,0,2001,3,.25\r\n0,0,\"\",1\r\n");
    try {
        ConvertiInEuro("STC");
        ADD_FAILURE() << "converted";
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "INT_STC.DAP");
    }
    EXPECT_FALSE(std::filesystem::exists("INT_STC_E.DAP"));
    EXPECT_FALSE(std::filesystem::exists("INP_STC_E.DAP"));
}

}  // namespace
}  // namespace velto
