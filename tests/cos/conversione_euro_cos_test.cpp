// Euro conversion of a saved static-testing case, under either code.
#include "conversione_euro_cos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cartella_temporanea.h"
#include "conversione_euro.h"
#include "errore_file.h"
#include "file_caso_cos.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

const char* const kIntestazione = "\"Comune\"\r\n\"Palestra\"\r\n\"\"\r\n\"\"\r\n";

class ConversioneCOS : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraConvertitore("CS1", ConversioneEuroCOS);
        RegistraConvertitore("CS2", ConversioneEuroCOS);
    }
    test::CartellaTemporanea cartella;
};

// 1,936,270 Lire are 1000 Euro; the total of 2,000,000 gives 1032.91 by
// itself while its two periods of 1,000,000 give 516.46 each (1,000,000 /
// 1936.27 = 516.4569..); advances of 500,000 give 258.23 (258.2284..);
// 3,000,000 gives 1549.37 (1549.3701..). Percentages, answers, lots and
// codes are copied; -5 stays -5.
TEST_F(ConversioneCOS, ImportiInEuroIlRestoCopiato) {
    struct Caso {
        const char* lire;
        const char* euro;
    };
    const Caso casi[] = {
        {"2000000\r\n0,0,0,1000000,1000000\r\n10,0,0,0,-5\r\n\"SI\"\r\n1,2\r\n2,2\r\n4\r\n5\r\n"
         "\"1\",\"a\",\"4\",1936270\r\n\"1\",\"a\",\"5\",3000000\r\n12.5,500000,\"CONCORDATA\",2\r\n",
         "1032.91\r\n0,0,0,516.46,516.46\r\n10,0,0,0,-5\r\n\"SI\"\r\n1,2\r\n2,2\r\n4\r\n5\r\n"
         "\"1\",\"a\",\"4\",1000\r\n\"1\",\"a\",\"5\",1549.37\r\n12.5,258.23,\"CONCORDATA\",2\r\n"},
        // Without revision; the advances dialog never confirmed.
        {"1936270\r\n1936270,0,0,0,0\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n",
         "1000\r\n1000,0,0,0,0\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.lire);
        ScriviByte("INT_CS1.DAP", kIntestazione);
        ScriviByte("INP_CS1.DAP", caso.lire);
        ConvertiInEuro("CS1");
        EXPECT_EQ(LeggiByte("INP_CS1_E.DAP"), caso.euro);
        EXPECT_EQ(LeggiByte("INT_CS1_E.DAP"), "\"Comune\",\"Palestra\",\"\",\"\"\r\n");
    }
}

// Five periods of 1,000,000 Lire give 516.46 Euro each, 2582.30 together,
// while the total of 5,000,000 gives 2582.28 (2582.2847..) by itself: the
// converted case, its total 2 cents below its periods, still reads.
TEST_F(ConversioneCOS, TotaleConvertitoSottoLaSommaSiLegge) {
    ScriviByte("INT_CS1.DAP", kIntestazione);
    ScriviByte("INP_CS1.DAP",
               "5000000\r\n1000000,1000000,1000000,1000000,1000000\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n");
    ConvertiInEuro("CS1");
    ASSERT_EQ(LeggiByte("INP_CS1_E.DAP"),
              "2582.28\r\n516.46,516.46,516.46,516.46,516.46\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n");
    const CasoCOS caso = LeggiCasoCOS("INP_CS1_E.DAP");
    EXPECT_EQ(caso.ImportoTotale, 2582.28);
    EXPECT_EQ(caso.ImportiPeriodo[5], 516.46);
}

// "CS2" converts its own files and leaves those of "CS1" alone.
TEST_F(ConversioneCOS, CS2ConverteSoloISuoiFile) {
    ScriviByte("INT_CS2.DAP", kIntestazione);
    ScriviByte("INP_CS2.DAP",
               "1936270\r\n1936270,0,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n1\r\n"
               "\"5\",\" \",\"1\",1936270\r\n0,0,\"\",1\r\n");
    ScriviByte("INP_CS1_E.DAP", "vecchio");
    ConvertiInEuro("CS2");
    EXPECT_EQ(LeggiByte("INP_CS2_E.DAP"),
              "1000\r\n1000,0,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n1\r\n"
              "\"5\",\" \",\"1\",1000\r\n0,0,\"\",1\r\n");
    EXPECT_EQ(LeggiByte("INP_CS1_E.DAP"), "vecchio");
    EXPECT_FALSE(std::filesystem::exists("INT_CS1_E.DAP"));
}

// A missing header, or a case no entry writes: the error names the file and
// no Euro file is written.
TEST_F(ConversioneCOS, FileMancanteOIllegibileNonScriveNulla) {
    ScriviByte("INP_CS1.DAP", "0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n");
    try {
        ConvertiInEuro("CS1");
        ADD_FAILURE();
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "INT_CS1.DAP");
    }
    ScriviByte("INT_CS1.DAP", kIntestazione);
    ScriviByte("INP_CS1.DAP", "0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n7\r\n");
    EXPECT_THROW(ConvertiInEuro("CS1"), ErroreFile);
    EXPECT_FALSE(std::filesystem::exists("INP_CS1_E.DAP"));
    EXPECT_FALSE(std::filesystem::exists("INT_CS1_E.DAP"));
}

}  // namespace
}  // namespace velto
