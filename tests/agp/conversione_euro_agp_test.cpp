// Euro conversion of a saved price-update case through the shared machinery.
#include <filesystem>

#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "conversione_euro.h"
#include "conversione_euro_agp.h"
#include "errore_file.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

const std::string IntestazioneLire = "\"Comune di Citt\xe0\"\r\n\"Strada\"\r\n\"Delibera n. 5\"\r\n\"\"\r\n";

class ConversioneAGP : public ::testing::Test {
protected:
    void SetUp() override { RegistraConvertitore("AGP", ConversioneEuroAGP); }
    test::CartellaTemporanea cartella;
};

// Amounts divided by 1936.27 and taken half up to the cent on the third
// decimal: 1,000,000 -> 516.456.. -> 516.46; 5,000,000,000 -> 2582284.500..
// -> 2582284.5; 110,000 -> 56.810.. -> 56.81; advances 2,000,000 ->
// 1032.913.. -> 1032.91. Method, author flag, period, classes, categories,
// the reduction percentage, kind and base are copied.
TEST_F(ConversioneAGP, ConvertiGliImportiECopiaIlResto) {
    ScriviByte("INT_AGP.DAP", IntestazioneLire);
    ScriviByte("INP_AGP.DAP",
               "\"NUOVE ANALISI\",\"SI\",\"3\",3\r\n"
               "\"1\",\"e\",1000000\r\n"
               "\"8\",\" \",5000000000\r\n"
               "\"7\",\"b\",110000\r\n"
               "20,2000000,\"CONCORDATA\",3\r\n");
    ConvertiInEuro("AGP");
    EXPECT_EQ(LeggiByte("INT_AGP_E.DAP"), "\"Comune di Citt\xe0\",\"Strada\",\"Delibera n. 5\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_AGP_E.DAP"),
              "\"NUOVE ANALISI\",\"SI\",\"3\",3\r\n"
              "\"1\",\"e\",516.46\r\n"
              "\"8\",\" \",2582284.5\r\n"
              "\"7\",\"b\",56.81\r\n"
              "20,1032.91,\"CONCORDATA\",3\r\n");
}

// No lotti and no advances line (the advances dialog was closed): the Euro
// file is line 1 and the advances of a new case. A Euro twin already there,
// even of another case, is replaced.
TEST_F(ConversioneAGP, NessunLottoSostituisceIlGemelloInEuro) {
    ScriviByte("INT_AGP.DAP", IntestazioneLire);
    ScriviByte("INP_AGP.DAP", "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",0\r\n");
    ScriviByte("INT_AGP_E.DAP", "\"Altro\",\"\",\"\",\"\"\r\n");
    ScriviByte("INP_AGP_E.DAP", "\"NUOVE ANALISI\",\"SI\",\"4\",1\r\n\"2\",\"a\",100\r\n0,0,\"\",1\r\n");
    ConvertiInEuro("AGP");
    EXPECT_EQ(LeggiByte("INT_AGP_E.DAP"), "\"Comune di Citt\xe0\",\"Strada\",\"Delibera n. 5\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_AGP_E.DAP"), "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",0\r\n0,0,\"\",1\r\n");
}

// A file missing or refused: the error names it and no Euro file changes.
TEST_F(ConversioneAGP, UnFileMancanteOIlleggibileNonCambiaNulla) {
    const std::string caso = "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",1000000\r\n";
    struct Caso {
        bool intestazione;
        std::string dati;
        const char* nominato;
    };
    const Caso casi[] = {
        {false, caso, "INT_AGP.DAP"},
        {true, "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"h\",1000000\r\n", "INP_AGP.DAP"},
        {true, caso + "0,0,\"\",1\r\n\"1\",\"a\",5\r\n", "INP_AGP.DAP"},  // a lotto beyond the count
    };
    for (const Caso& c : casi) {
        test::CartellaTemporanea cartella;
        if (c.intestazione)
            ScriviByte("INT_AGP.DAP", IntestazioneLire);
        ScriviByte("INP_AGP.DAP", c.dati);
        ScriviByte("INP_AGP_E.DAP", "caso euro precedente");
        try {
            ConvertiInEuro("AGP");
            ADD_FAILURE() << c.nominato;
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), c.nominato);
        }
        EXPECT_EQ(LeggiByte("INP_AGP_E.DAP"), "caso euro precedente");
        EXPECT_FALSE(std::filesystem::exists("INT_AGP_E.DAP"));
    }
}

}  // namespace
}  // namespace velto
