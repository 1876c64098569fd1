// Euro conversion of a saved building-survey case: only the advances are
// money.
#include <gtest/gtest.h>

#include <filesystem>

#include "cartella_temporanea.h"
#include "caso_rim.h"
#include "conversione_euro.h"
#include "conversione_euro_rim.h"
#include "errore_file.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

const std::string kIntestazione =
    "\"Comune di Citt\xe0\"\r\n\"Rilievo del municipio\"\r\n\"Delibera n. 5\"\r\n\"\"\r\n";

const std::string kDati =
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "120.5,1,2,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n.5,0,3,1\r\n"
    "7\r\n10,20.25\r\n0,1\r\n0,4\r\n0,1\r\n2\r\n80,0\r\n0,0\r\n0,0\r\n1,0\r\n";

class ConversioneEuroRIMTest : public ::testing::Test {
protected:
    void SetUp() override { RegistraConvertitore("RIM", ConversioneEuroRIM); }
    test::CartellaTemporanea cartella;
};

// Advances 1,000,000 Lire / 1936.27 = 516.456.. -> 516.46; the reduction,
// lines 1 to 22 and the header's texts (on one line) as they were.
TEST_F(ConversioneEuroRIMTest, SoloGliAccontiInEuro) {
    ScriviByte("INT_RIM.DAP", kIntestazione);
    ScriviByte("INP_RIM.DAP", kDati + "10,1000000,\"CONCORDATA\",2\r\n");
    ConvertiInEuro("RIM");
    EXPECT_EQ(LeggiByte("INT_RIM_E.DAP"),
              "\"Comune di Citt\xe0\",\"Rilievo del municipio\",\"Delibera n. 5\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_RIM_E.DAP"), kDati + "10,516.46,\"CONCORDATA\",2\r\n");
    // The module's fields hold the converted case.
    EXPECT_EQ(CampiCasoRIM().Acconti.Acconti, 516.46);
    EXPECT_EQ(CampiCasoRIM().MQ_PIANTA_REG[2], 120.5);
}

// A case without its advances line converts with a new case's advances.
TEST_F(ConversioneEuroRIMTest, SenzaAccontiQuelliDiUnNuovoCaso) {
    ScriviByte("INT_RIM.DAP", kIntestazione);
    ScriviByte("INP_RIM.DAP", kDati);
    ConvertiInEuro("RIM");
    EXPECT_EQ(LeggiByte("INP_RIM_E.DAP"), kDati + "0,0,\"\",1\r\n");
}

// A missing Lire header, or a case that does not read: no file changes.
TEST_F(ConversioneEuroRIMTest, FileLireIllegibiliNessunFileScritto) {
    ScriviByte("INT_RIM_E.DAP", "vecchia");
    ScriviByte("INP_RIM_E.DAP", "vecchio");
    ScriviByte("INP_RIM.DAP", kDati);
    EXPECT_THROW(ConvertiInEuro("RIM"), ErroreFile);
    ScriviByte("INT_RIM.DAP", kIntestazione);
    ScriviByte("INP_RIM.DAP", "120.5,3,0,0\r\n");
    EXPECT_THROW(ConvertiInEuro("RIM"), ErroreFile);
    EXPECT_EQ(LeggiByte("INT_RIM_E.DAP"), "vecchia");
    EXPECT_EQ(LeggiByte("INP_RIM_E.DAP"), "vecchio");
}

}  // namespace
}  // namespace velto
