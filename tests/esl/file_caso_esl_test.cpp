// The public-works design case file: read and written back byte for byte,
// and refused whole when it holds what no dialog writes.
#include "file_caso_esl.h"

#include <gtest/gtest.h>

#include "caso_parcella.h"

namespace velto::test {
namespace {

// Two lotti: 1/a with works accounting of type 1.20 and l4 with 3 staff,
// class 5 with the blank category the class dialog gives it, a negative
// design amount and Euro-like decimals; an agreed reduction.
const std::string kCaso =
    "\"CONSUNTIVA\",2,\"SI\"\r\n"
    "\"1\",\"a\",200000000,180000000\r\n"
    "\"a+b+c+l\",\"l2+l4\",3\r\n"
    "\"SI\",1.2\r\n"
    "\"5\",\" \",-1234.56,0\r\n"
    "\"\",\"\",0\r\n"
    "\"NO\",0\r\n"
    "10,1234.56,\"CONCORDATA\",2\r\n";

TEST(FileCasoESL, RiletturaEScritturaRestituisconoGliStessiByte) {
    CartellaTemporanea cartella;
    ScriviByte("INP_ESL.DAP", kCaso);
    const CasoESL caso = LeggiCasoESL("INP_ESL.DAP");

    EXPECT_EQ(caso.TipologiaESL, "CONSUNTIVA");
    EXPECT_EQ(caso.CollaudoESL, "SI");
    ASSERT_EQ(caso.NumeroLottiESL, 2);
    const LottoESL& primo = caso.Lotti[1];
    EXPECT_EQ(primo.ClasseESL, "1");
    EXPECT_EQ(primo.ImportoDirezioneLavoriESL, 180000000);
    EXPECT_EQ(primo.PrestazioniIntegrativeESL, "l2+l4");
    EXPECT_EQ(primo.AddettiESL, 3);
    EXPECT_EQ(primo.MisureContabilitaESL, "SI");
    EXPECT_EQ(primo.CoefficienteTabEESL, 1.2);
    EXPECT_EQ(caso.Lotti[2].CategoriaESL, " ");
    EXPECT_EQ(caso.Lotti[2].ImportoProgettazioneESL, -1234.56);
    EXPECT_EQ(caso.Acconti.Acconti, 1234.56);
    EXPECT_EQ(Riscritto(caso, RecordCasoESL), kCaso);
}

// 0 lotti: line 1 and the advances line; without the advances line a new
// case's advances; 20 lotti read whole.
TEST(FileCasoESL, NessunLottoSenzaAccontiEVentiLotti) {
    CartellaTemporanea cartella;
    ScriviByte("INP_ESL.DAP", "\"NORMALE\",0,\"NO\"\r\n");
    const CasoESL vuoto = LeggiCasoESL("INP_ESL.DAP");
    EXPECT_EQ(vuoto.NumeroLottiESL, 0);
    EXPECT_EQ(Riscritto(vuoto, RecordCasoESL), "\"NORMALE\",0,\"NO\"\r\n0,0,\"\",1\r\n");

    std::string venti = "\"NORMALE\",20,\"NO\"\r\n";
    for (int i = 1; i <= 20; ++i) venti += "\"9\",\"c\"," + std::to_string(i) + ",0\r\n\"a\",\"\",0\r\n\"NO\",0\r\n";
    ScriviByte("INP_ESL.DAP", venti + "0,0,\"\",1\r\n");
    const CasoESL caso = LeggiCasoESL("INP_ESL.DAP");
    EXPECT_EQ(caso.NumeroLottiESL, 20);
    EXPECT_EQ(caso.Lotti[20].ImportoProgettazioneESL, 20);
    EXPECT_EQ(Riscritto(caso, RecordCasoESL), venti + "0,0,\"\",1\r\n");
}

// Whatever no dialog writes is refused with the file's name.
TEST(FileCasoESL, UnFileIlleggibileDaUnErroreCheLoNomina) {
    const std::string casi[] = {
        kCaso.substr(0, kCaso.find("\"5\",\" \"")),                  // ends after lotto 1
        kCaso.substr(0, kCaso.find("\"SI\",1.2")),                   // ends inside lotto 1
        kCaso.substr(0, kCaso.rfind("\"CONCORDATA\"")),              // advances cut short
        Sostituito(kCaso, "200000000", "\"molti\""),                 // wrong item
        Sostituito(kCaso, "\"CONSUNTIVA\",2", "\"CONSUNTIVA\",21"),  // 21 lotti
        Sostituito(kCaso, "\"CONSUNTIVA\",2", "\"CONSUNTIVA\",-1"),  // negative count
        Sostituito(kCaso, "\"1\",\"a\"", "\"0\",\"a\""),             // class 0
        Sostituito(kCaso, "\"1\",\"a\"", "\"\",\"a\""),              // no class
        Sostituito(kCaso, "\"1\",\"a\"", "\"X\",\"a\""),             // not a class
        Sostituito(kCaso, "\"l2+l4\",3", "\"l2+l4\",1000"),          // staff beyond the box
        Sostituito(kCaso, "\"l2+l4\",3", "\"l2+l4\",-1"),            // negative staff
        Sostituito(kCaso, "200000000", "1E300"),                     // beyond any amount box
        Sostituito(kCaso, "180000000", "-2E12"),                     // beyond any amount box
        Sostituito(kCaso, "\"SI\",1.2", "\"SI\",1E200"),             // a coefficient of no type of works
        Sostituito(kCaso, "\"NO\",0", "\"NO\",1.3"),
    };
    CartellaTemporanea cartella;
    for (const std::string& byte : casi) Rifiutato("INP_ESL_E.DAP", byte, LeggiCasoESL);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoESL, TestiRilettiComeScritti) {
    CartellaTemporanea cartella;
    TestiRiletti("INP_ESL.DAP", kCaso, LeggiCasoESL, RecordCasoESL);
}

}  // namespace
}  // namespace velto::test
