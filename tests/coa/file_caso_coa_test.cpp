// The administrative-testing case file: read and written back byte for
// byte, and refused whole when it holds what the data window never writes.
#include <gtest/gtest.h>

#include "caso_parcella.h"
#include "file_caso_coa.h"

namespace velto {
namespace {

using test::Riscritto;

TEST(FileCasoCOA, RiletturaEScritturaRestituisconoGliStessiByte) {
    test::CartellaTemporanea cartella;
    for (const std::string byte :
         {"5,100000000,1,10,120\r\n0,0,\"\",1\r\n", "3,2582284.5,2,0,0\r\n12.5,516.46,\"CONCORDATA\",3\r\n",
          "4,0,1,30,32767\r\n0,0,\"\",1\r\n"}) {
        test::ScriviByte("INP_COA.DAP", byte);
        EXPECT_EQ(Riscritto(LeggiCasoCOA("INP_COA.DAP"), RecordCasoCOA), byte);
    }
    const CasoCOA caso = LeggiCasoCOA("INP_COA.DAP");
    EXPECT_EQ(caso.PeriodoCOA, 4);
    EXPECT_EQ(caso.TipoCOA, 1);
    EXPECT_EQ(caso.MaggiorazioneCOA, 30);
    EXPECT_EQ(caso.PagineCOA, 32767);
}

TEST(FileCasoCOA, SenzaAccontiLiLeggeComeUnCasoNuovo) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INP_COA.DAP", "3,1500000.25,2,0,0\r\n");
    const CasoCOA caso = LeggiCasoCOA("INP_COA.DAP");
    EXPECT_EQ(caso.PeriodoCOA, 3);
    EXPECT_EQ(caso.ImportoCOA, 1500000.25);
    EXPECT_EQ(caso.TipoCOA, 2);
    test::AccontiNuovi(caso.Acconti);
}

// Short, a wrong item, or a value outside what the window writes: an error
// naming the file.
TEST(FileCasoCOA, FileCheLaFinestraNonScriveRifiutato) {
    test::CartellaTemporanea cartella;
    for (const char* byte : {
             "",
             "5,100000000,1,10\r\n",                                 // short
             "5,100000000,1,10,120\r\n0,0\r\n",                      // advances cut short
             "5,\"cento\",1,10,120\r\n",                             // a text for the amount
             "2,100000000,1,0,0\r\n", "6,100000000,1,0,0\r\n",       // period
             "5,100000000,0,0,0\r\n", "5,100000000,3,0,0\r\n",       // kind
             "5,-1,1,0,0\r\n", "5,1E13,1,0,0\r\n",                   // amount
             "5,100000000,1,30.01,0\r\n", "5,100000000,1,-1,0\r\n",  // increase
             "5,100000000,1,0,-1\r\n", "5,100000000,1,0,32768\r\n",  // pages
         })
        test::Rifiutato("INP_COA.DAP", byte, LeggiCasoCOA);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoCOA, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_COA_E.DAP", "3,2582284.5,2,0,0\r\n", LeggiCasoCOA, RecordCasoCOA);
}

}  // namespace
}  // namespace velto
