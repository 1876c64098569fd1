// The appraisal case file: its lines, and the files it refuses.
#include <gtest/gtest.h>

#include "caso_parcella.h"
#include "file_caso_pes.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

const std::string kDueLotti =
    "2\r\n"
    "\"3\",\"1\",\"SOMMARIA\",1000000,10\r\n"
    "\"5\",\"9\",\"ANALITICA\",2500000.5,12.5\r\n"
    "10,500000,\"CONCORDATA\",2\r\n";

// Read and written again, the same bytes.
TEST(FileCasoPES, LeggeEScriveLeRigheDeiLotti) {
    test::CartellaTemporanea cartella;
    ScriviByte("INP_PES.DAP", kDueLotti);
    const CasoPES caso = LeggiCasoPES("INP_PES.DAP");
    ASSERT_EQ(caso.NumeroLotti, 2);
    EXPECT_EQ(caso.Lotti[2].PeriodoLotto, "5");
    EXPECT_EQ(caso.Lotti[2].ClasseLotto, "9");
    EXPECT_EQ(caso.Lotti[2].TipoPeriziaLotto, "ANALITICA");
    EXPECT_EQ(caso.Lotti[2].ImportoLotto, 2500000.5);
    EXPECT_EQ(caso.Lotti[2].DifficoltaLotto, 12.5);
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "CONCORDATA");
    EXPECT_EQ(test::Riscritto(caso, RecordCasoPES), kDueLotti);
}

// Period and class keep their first character; a kind outside the three is
// read as it stands (the statement charges it 1); without the advances line
// the advances of a new case.
TEST(FileCasoPES, CampiDiUnCarattereETipoComeSta) {
    test::CartellaTemporanea cartella;
    ScriviByte("INP_PES.DAP", "1\r\n\"45\",\"27\",\"sommaria\",0,25\r\n");
    const CasoPES caso = LeggiCasoPES("INP_PES.DAP");
    EXPECT_EQ(caso.Lotti[1].PeriodoLotto, "4");
    EXPECT_EQ(caso.Lotti[1].ClasseLotto, "2");
    EXPECT_EQ(caso.Lotti[1].TipoPeriziaLotto, "sommaria");
    test::AccontiNuovi(caso.Acconti);
}

// No dialog writes these: each is refused with the file's name.
TEST(FileCasoPES, RifiutaIlFileCheNessunaFinestraScrive) {
    test::CartellaTemporanea cartella;
    std::string ventuno = "21\r\n";
    for (int k = 0; k < 21; ++k) ventuno += "\"5\",\"1\",\"SOMMARIA\",1000,0\r\n";
    for (const std::string& byte : {
             std::string(""),                                               // empty
             std::string("-1\r\n"),                                         // negative count
             ventuno,                                                       // 21 lots
             std::string("2\r\n\"5\",\"1\",\"SOMMARIA\",1000,0\r\n"),       // a lot short
             std::string("1\r\n\"6\",\"1\",\"SOMMARIA\",1000,0\r\n"),       // period 6
             std::string("1\r\n\"0\",\"1\",\"SOMMARIA\",1000,0\r\n"),       // period 0
             std::string("1\r\n\"\",\"1\",\"SOMMARIA\",1000,0\r\n"),        // no period
             std::string("1\r\n\"5\",\"0\",\"SOMMARIA\",1000,0\r\n"),       // class 0
             std::string("1\r\n\"5\",\"X\",\"SOMMARIA\",1000,0\r\n"),       // class X
             std::string("1\r\n\"5\",\"1\",\"SOMMARIA\",-1,0\r\n"),         // negative amount
             std::string("1\r\n\"5\",\"1\",\"SOMMARIA\",1E300,0\r\n"),      // beyond the boxes
             std::string("1\r\n\"5\",\"1\",\"SOMMARIA\",1000,25.01\r\n"),   // difficulty above 25
             std::string("1\r\n\"5\",\"1\",\"SOMMARIA\",1000,-1\r\n"),      // negative difficulty
             std::string("1\r\n\"5\",\"1\",\"SOMMARIA\",\"mille\",0\r\n"),  // amount not a number
         })
        test::Rifiutato("INP_PES.DAP", byte, LeggiCasoPES);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoPES, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_PES_E.DAP", kDueLotti, LeggiCasoPES, RecordCasoPES);
}

}  // namespace
}  // namespace velto
