// Euro conversion of a saved expropriation-plan case.
#include <gtest/gtest.h>

#include <filesystem>

#include "cartella_temporanea.h"
#include "conversione_euro.h"
#include "conversione_euro_ppe.h"
#include "errore_file.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

class ConversioneEuroPPETest : public ::testing::Test {
protected:
    void SetUp() override { RegistraConvertitore("PPE", ConversioneEuroPPE); }
    test::CartellaTemporanea cartella;
};

// The counts are copied; the advances 500,000 / 1936.27 = 258.228.. go half
// up to 258.23; the reduction percentage, kind and base are copied.
TEST_F(ConversioneEuroPPETest, ConteggiCopiatiAccontiInEuro) {
    ScriviByte("INT_PPE.DAP", "\"Comune di Citt\xe0\"\r\n\"Strada provinciale\"\r\n\"Delibera n. 5\"\r\n\"\"\r\n");
    ScriviByte("INP_PPE.DAP", "12,30,5,2,1\r\n10,500000,\"CONCORDATA\",2\r\n");
    ConvertiInEuro("PPE");
    EXPECT_EQ(LeggiByte("INT_PPE_E.DAP"), "\"Comune di Citt\xe0\",\"Strada provinciale\",\"Delibera n. 5\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_PPE_E.DAP"), "12,30,5,2,1\r\n10,258.23,\"CONCORDATA\",2\r\n");
}

// A Lire case saved without its advances line: the Euro case gets the
// new-case record written out.
TEST_F(ConversioneEuroPPETest, SenzaRigaAccontiScriveQuelliDiUnCasoNuovo) {
    ScriviByte("INT_PPE.DAP", "\"A\"\r\n\"B\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_PPE.DAP", "0,0,0,2,0\r\n");
    ConvertiInEuro("PPE");
    EXPECT_EQ(LeggiByte("INP_PPE_E.DAP"), "0,0,0,2,0\r\n0,0,\"\",1\r\n");
}

// A file that does not read, or a missing header: the error names the file
// and neither Euro file is touched.
TEST_F(ConversioneEuroPPETest, FileIlleggibileNonCambiaNulla) {
    const struct {
        const char* intestazione;
        const char* dati;
        const char* file;
    } casi[] = {
        {nullptr, "12,30,5,2,1\r\n", "INT_PPE.DAP"},
        {"\"A\"\r\n\"B\"\r\n\"\"\r\n\"\"\r\n", "12,30,5\r\n", "INP_PPE.DAP"},
        {"\"A\"\r\n\"B\"\r\n\"\"\r\n\"\"\r\n", "12,30,5,2,40000\r\n", "INP_PPE.DAP"},
        {"\"A\"\r\n\"B\"\r\n\"\"\r\n\"\"\r\n", "1,1,1,1,1\r\n0,0,\"\",1\r\n7\r\n", "INP_PPE.DAP"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.dati);
        std::filesystem::remove("INT_PPE.DAP");
        if (caso.intestazione)
            ScriviByte("INT_PPE.DAP", caso.intestazione);
        ScriviByte("INP_PPE.DAP", caso.dati);
        ScriviByte("INT_PPE_E.DAP", "intestazione euro precedente");
        ScriviByte("INP_PPE_E.DAP", "caso euro precedente");
        try {
            ConvertiInEuro("PPE");
            ADD_FAILURE() << "convertito";
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.file(), caso.file);
        }
        EXPECT_EQ(LeggiByte("INT_PPE_E.DAP"), "intestazione euro precedente");
        EXPECT_EQ(LeggiByte("INP_PPE_E.DAP"), "caso euro precedente");
        EXPECT_EQ(LeggiByte("INP_PPE.DAP"), caso.dati);
    }
}

}  // namespace
}  // namespace velto
