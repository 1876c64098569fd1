// Euro conversion of a saved topographic-survey case: only the advances are
// money.
#include <gtest/gtest.h>

#include <filesystem>

#include "cartella_temporanea.h"
#include "caso_rpa.h"
#include "conversione_euro.h"
#include "conversione_euro_rpa.h"
#include "errore_file.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

const std::string kIntestazione = "\"Comune di Citt\xe0\"\r\n\"Rilievo della strada\"\r\n\"Delibera n. 5\"\r\n\"\"\r\n";

// 12.5 ha at 1:500 with slope 6 and b, 3 ha at 1:10.000 with f; profiles;
// two section groups; 4 points.
const std::string kDati =
    "0,0,0,0,0,0,0\r\n12.5,6,1,0,0,0,0\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"
    "3,0,0,0,0,0,1\r\n2.5\r\n.75\r\n25,15\r\n"
    "0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n"
    "0,0\r\n0,0\r\n0,0\r\n18.5,2147483647\r\n4\r\n";

class ConversioneEuroRPATest : public ::testing::Test {
protected:
    void SetUp() override { RegistraConvertitore("RPA", ConversioneEuroRPA); }
    test::CartellaTemporanea cartella;
};

// Advances 1,000,000 Lire / 1936.27 = 516.456.. -> 516.46; the reduction,
// lines 1 to 27 and the header's texts (on one line) as they were.
TEST_F(ConversioneEuroRPATest, SoloGliAccontiInEuro) {
    ScriviByte("INT_RPA.DAP", kIntestazione);
    ScriviByte("INP_RPA.DAP", kDati + "10,1000000,\"CONCORDATA\",2\r\n");
    ConvertiInEuro("RPA");
    EXPECT_EQ(LeggiByte("INT_RPA_E.DAP"), "\"Comune di Citt\xe0\",\"Rilievo della strada\",\"Delibera n. 5\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_RPA_E.DAP"), kDati + "10,516.46,\"CONCORDATA\",2\r\n");
    // The module's fields hold the converted case.
    EXPECT_EQ(CampiCasoRPA().Acconti.Acconti, 516.46);
    EXPECT_EQ(CampiCasoRPA().ETTARI[1], 12.5);
    EXPECT_EQ(CampiCasoRPA().NUM_SEZ[17], 2147483647);
}

// A case without its advances line converts with a new case's advances.
TEST_F(ConversioneEuroRPATest, SenzaAccontiQuelliDiUnNuovoCaso) {
    ScriviByte("INT_RPA.DAP", kIntestazione);
    ScriviByte("INP_RPA.DAP", kDati);
    ConvertiInEuro("RPA");
    EXPECT_EQ(LeggiByte("INP_RPA_E.DAP"), kDati + "0,0,\"\",1\r\n");
}

// A missing Lire header, or a case that does not read: no file changes.
TEST_F(ConversioneEuroRPATest, FileLireIllegibiliNessunFileScritto) {
    ScriviByte("INT_RPA_E.DAP", "vecchia");
    ScriviByte("INP_RPA_E.DAP", "vecchio");
    ScriviByte("INP_RPA.DAP", kDati);
    EXPECT_THROW(ConvertiInEuro("RPA"), ErroreFile);
    ScriviByte("INT_RPA.DAP", kIntestazione);
    ScriviByte("INP_RPA.DAP", "12.5,6,2,0,0,0,0\r\n");
    EXPECT_THROW(ConvertiInEuro("RPA"), ErroreFile);
    EXPECT_EQ(LeggiByte("INT_RPA_E.DAP"), "vecchia");
    EXPECT_EQ(LeggiByte("INP_RPA_E.DAP"), "vecchio");
}

}  // namespace
}  // namespace velto
