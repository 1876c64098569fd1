// The public-works design case file: read and written back byte for byte,
// and refused whole when it holds what no dialog writes.
#include "file_caso_esl.h"

#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "file_dati.h"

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

std::string Riscritto(const CasoESL& caso) {
    ScritturaDati scrittura("INP_ESL.DAP");
    RecordCasoESL(scrittura, caso);
    ScriviRecordAcconti(scrittura, caso.Acconti);
    return scrittura.byte();
}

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
    EXPECT_EQ(Riscritto(caso), kCaso);
}

// 0 lotti: line 1 and the advances line; without the advances line a new
// case's advances; 20 lotti read whole.
TEST(FileCasoESL, NessunLottoSenzaAccontiEVentiLotti) {
    CartellaTemporanea cartella;
    ScriviByte("INP_ESL.DAP", "\"NORMALE\",0,\"NO\"\r\n");
    const CasoESL vuoto = LeggiCasoESL("INP_ESL.DAP");
    EXPECT_EQ(vuoto.NumeroLottiESL, 0);
    EXPECT_EQ(Riscritto(vuoto), "\"NORMALE\",0,\"NO\"\r\n0,0,\"\",1\r\n");

    std::string venti = "\"NORMALE\",20,\"NO\"\r\n";
    for (int i = 1; i <= 20; ++i) venti += "\"9\",\"c\"," + std::to_string(i) + ",0\r\n\"a\",\"\",0\r\n\"NO\",0\r\n";
    ScriviByte("INP_ESL.DAP", venti + "0,0,\"\",1\r\n");
    const CasoESL caso = LeggiCasoESL("INP_ESL.DAP");
    EXPECT_EQ(caso.NumeroLottiESL, 20);
    EXPECT_EQ(caso.Lotti[20].ImportoProgettazioneESL, 20);
    EXPECT_EQ(Riscritto(caso), venti + "0,0,\"\",1\r\n");
}

// Whatever no dialog writes is refused with the file's name.
TEST(FileCasoESL, UnFileIlleggibileDaUnErroreCheLoNomina) {
    const auto sostituisci = [](std::string testo, const std::string& da, const std::string& a) {
        return testo.replace(testo.find(da), da.size(), a);
    };
    const std::string casi[] = {
        kCaso.substr(0, kCaso.find("\"5\",\" \"")),                   // ends after lotto 1
        kCaso.substr(0, kCaso.find("\"SI\",1.2")),                    // ends inside lotto 1
        kCaso.substr(0, kCaso.rfind("\"CONCORDATA\"")),               // advances cut short
        sostituisci(kCaso, "200000000", "\"molti\""),                 // wrong item
        sostituisci(kCaso, "\"CONSUNTIVA\",2", "\"CONSUNTIVA\",21"),  // 21 lotti
        sostituisci(kCaso, "\"CONSUNTIVA\",2", "\"CONSUNTIVA\",-1"),  // negative count
        sostituisci(kCaso, "\"1\",\"a\"", "\"0\",\"a\""),             // class 0
        sostituisci(kCaso, "\"1\",\"a\"", "\"\",\"a\""),              // no class
        sostituisci(kCaso, "\"1\",\"a\"", "\"X\",\"a\""),             // not a class
        sostituisci(kCaso, "\"l2+l4\",3", "\"l2+l4\",1000"),          // staff beyond the box
        sostituisci(kCaso, "\"l2+l4\",3", "\"l2+l4\",-1"),            // negative staff
        sostituisci(kCaso, "200000000", "1E300"),                     // beyond any amount box
        sostituisci(kCaso, "180000000", "-2E12"),                     // beyond any amount box
    };
    for (const std::string& byte : casi) {
        CartellaTemporanea cartella;
        ScriviByte("INP_ESL_E.DAP", byte);
        try {
            LeggiCasoESL("INP_ESL_E.DAP");
            ADD_FAILURE() << byte;
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), "INP_ESL_E.DAP") << byte;
        }
    }
}

}  // namespace
}  // namespace velto::test
