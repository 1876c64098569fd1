// Euro conversion of a saved administrative-testing case.
#include <gtest/gtest.h>

#include <filesystem>

#include "cartella_temporanea.h"
#include "conversione_euro.h"
#include "conversione_euro_coa.h"
#include "errore_file.h"
#include "file_dati.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

class ConversioneCOA : public ::testing::Test {
protected:
    void SetUp() override { RegistraConvertitore("COA", ConversioneEuroCOA); }
    test::CartellaTemporanea cartella;
};

// 150,000,000 / 1936.27 = 77,468.534.. -> 77468.53; 1,000,000 / 1936.27 =
// 516.456.. -> 516.46 (half up on the third decimal); 0 stays 0. Period,
// kind, increase, pages and the reduction are copied, the header goes on
// one line.
TEST_F(ConversioneCOA, ImportoEAccontiInEuroIlRestoCopiato) {
    struct Caso {
        const char* lire;
        const char* euro;
    };
    const Caso casi[] = {
        {"5,150000000,1,12.5,120\r\n10,1000000,\"CONCORDATA\",2\r\n",
         "5,77468.53,1,12.5,120\r\n10,516.46,\"CONCORDATA\",2\r\n"},
        {"3,0,2,0,0\r\n0,0,\"\",1\r\n", "3,0,2,0,0\r\n0,0,\"\",1\r\n"},
        // A case whose advances dialog was closed: the Euro case gets the
        // advances of a new case.
        {"4,150000000,1,0,0\r\n", "4,77468.53,1,0,0\r\n0,0,\"\",1\r\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.lire);
        ScriviByte("INT_COA.DAP", "\"Comune di Citt\xe0\"\r\n\"Collaudo\"\r\n\"Delibera n. 5\"\r\n\"\"\r\n");
        ScriviByte("INP_COA.DAP", caso.lire);
        ConvertiInEuro("COA");
        EXPECT_EQ(LeggiByte("INP_COA_E.DAP"), caso.euro);
        EXPECT_EQ(LeggiByte("INT_COA_E.DAP"), "\"Comune di Citt\xe0\",\"Collaudo\",\"Delibera n. 5\",\"\"\r\n");
    }
    LetturaDati intestazione("INT_COA_E.DAP");
    EXPECT_EQ(intestazione.testo(), "Comune di Città");
    EXPECT_EQ(intestazione.testo(), "Collaudo");
    EXPECT_EQ(intestazione.testo(), "Delibera n. 5");
    EXPECT_EQ(intestazione.testo(), "");
    EXPECT_TRUE(intestazione.fineFile());
}

// A missing header, or a case the window never writes: the error names the
// file and no Euro file changes.
TEST_F(ConversioneCOA, FileMancanteOIllegibileNonScriveNulla) {
    struct Caso {
        bool intestazione;
        const char* lire;
        const char* file;
    };
    const Caso casi[] = {
        {false, "5,150000000,1,0,0\r\n0,0,\"\",1\r\n", "INT_COA.DAP"},
        {true, "7,150000000,1,0,0\r\n0,0,\"\",1\r\n", "INP_COA.DAP"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.lire);
        std::filesystem::remove("INT_COA.DAP");
        if (caso.intestazione)
            ScriviByte("INT_COA.DAP", "\"Comune\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
        ScriviByte("INP_COA.DAP", caso.lire);
        ScriviByte("INP_COA_E.DAP", "caso euro precedente");
        try {
            ConvertiInEuro("COA");
            ADD_FAILURE() << "converted";
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.file(), caso.file);
        }
        EXPECT_EQ(LeggiByte("INP_COA_E.DAP"), "caso euro precedente");
        EXPECT_FALSE(std::filesystem::exists("INT_COA_E.DAP"));
    }
}

}  // namespace
}  // namespace velto
