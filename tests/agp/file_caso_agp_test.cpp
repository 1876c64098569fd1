// The price-update case file: read and written back byte for byte, and
// refused whole when it holds what no dialog writes.
#include <gtest/gtest.h>

#include "caso_parcella.h"
#include "file_caso_agp.h"

namespace velto {
namespace {

using test::Sostituito;

// Three lotti: 1/e in Lire, class 5 with the blank category the class
// dialog gives it, 7/b with Euro-like decimals; an agreed reduction.
const std::string Caso =
    "\"NUOVE ANALISI\",\"SI\",\"4\",3\r\n"
    "\"1\",\"e\",125900000\r\n"
    "\"5\",\" \",7000000000\r\n"
    "\"7\",\"b\",2582284.5\r\n"
    "10,1234.56,\"CONCORDATA\",2\r\n";

using test::Riscritto;

TEST(FileCasoAGP, RiletturaEScritturaRestituisconoGliStessiByte) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INP_AGP.DAP", Caso);
    const CasoAGP caso = LeggiCasoAGP("INP_AGP.DAP");

    EXPECT_EQ(caso.TipoDiAggiornamento, "NUOVE ANALISI");
    EXPECT_EQ(caso.EsecutoreDellAggiornamento, "SI");
    EXPECT_EQ(caso.PeriodoTariffario, "4");
    ASSERT_EQ(caso.NumeroLotti, 3);
    EXPECT_EQ(caso.Lotti[1].CategoriaLotto, "e");
    EXPECT_EQ(caso.Lotti[2].ClasseLotto, "5");
    EXPECT_EQ(caso.Lotti[2].CategoriaLotto, " ");
    EXPECT_EQ(caso.Lotti[3].ImportoLotto, 2582284.5);
    EXPECT_EQ(caso.Acconti.Acconti, 1234.56);
    EXPECT_EQ(caso.Acconti.BaseRiduzione, 2);
    EXPECT_EQ(Riscritto(caso, RecordCasoAGP), Caso);
}

TEST(FileCasoAGP, UnCampoDiUnCarattereTieneIlPrimoEUnVuotoDiventaUnBlank) {
    test::CartellaTemporanea cartella;
    // Lotto 2 is of class 8: its empty category reads as a blank.
    test::ScriviByte("INP_AGP.DAP", "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",2\r\n\"1a\",\"ab\",1\r\n\"8\",\"\",2\r\n");
    CasoAGP caso = LeggiCasoAGP("INP_AGP.DAP");
    EXPECT_EQ(caso.Lotti[1].ClasseLotto, "1");
    EXPECT_EQ(caso.Lotti[1].CategoriaLotto, "a");
    EXPECT_EQ(caso.Lotti[2].CategoriaLotto, " ");
    // Written back one character each, and without its advances line read as
    // a new case's.
    caso.Lotti[2].CategoriaLotto = "";
    EXPECT_EQ(Riscritto(caso, RecordCasoAGP),
              "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",2\r\n\"1\",\"a\",1\r\n\"8\",\" \",2\r\n" + test::kAccontiNuovi);
}

TEST(FileCasoAGP, NessunLottoEVentiLotti) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INP_AGP.DAP", "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",0\r\n0,0,\"\",1\r\n");
    EXPECT_EQ(LeggiCasoAGP("INP_AGP.DAP").NumeroLotti, 0);

    std::string venti = "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"3\",20\r\n";
    for (int k = 1; k <= 20; ++k) venti += "\"9\",\"c\"," + std::to_string(k) + "\r\n";
    test::ScriviByte("INP_AGP.DAP", venti);
    const CasoAGP caso = LeggiCasoAGP("INP_AGP.DAP");
    EXPECT_EQ(caso.NumeroLotti, 20);
    EXPECT_EQ(caso.Lotti[20].ImportoLotto, 20);
}

// Whatever no dialog writes is refused with the file's name: the statement
// would have no figure for it (no tariff column, no 21st lotto, no period).
TEST(FileCasoAGP, UnFileIlleggibileDaUnErroreCheLoNomina) {
    const std::string casi[] = {
        Caso.substr(0, Caso.find("\"5\",\" \"")),        // ends after lotto 1
        Caso.substr(0, Caso.find("\"7\",\"b\"") + 3),    // ends inside lotto 3
        Caso.substr(0, Caso.rfind("\"CONCORDATA\"")),    // advances cut short
        Sostituito(Caso, "125900000", "\"molti\""),      // wrong item
        Sostituito(Caso, "\"4\",3", "\"4\",\"tre\""),    // wrong item
        Sostituito(Caso, "\"4\",3", "\"6\",3"),          // period 6
        Sostituito(Caso, "\"4\",3", "\"2\",3"),          // period 2
        Sostituito(Caso, "\"4\",3", "\"\",3"),           // no period
        Sostituito(Caso, "\"4\",3", "\"4\",21"),         // 21 lotti
        Sostituito(Caso, "\"4\",3", "\"4\",-1"),         // negative count
        Sostituito(Caso, "\"1\",\"e\"", "\"0\",\"a\""),  // class 0
        Sostituito(Caso, "\"1\",\"e\"", "\"1\",\"h\""),  // 1/h
        Sostituito(Caso, "\"1\",\"e\"", "\"6\",\"c\""),  // 6/c
        Sostituito(Caso, "\"1\",\"e\"", "\"1\",\"E\""),  // upper case
        Sostituito(Caso, "125900000", "-125900000"),     // negative amount
        Sostituito(Caso, "125900000", "1E300"),          // beyond any amount box
    };
    test::CartellaTemporanea cartella;
    for (const std::string& byte : casi) test::Rifiutato("INP_AGP_E.DAP", byte, LeggiCasoAGP);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoAGP, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_AGP.DAP", Caso, LeggiCasoAGP, RecordCasoAGP);
}

}  // namespace
}  // namespace velto
