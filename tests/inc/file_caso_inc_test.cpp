// The chief-engineer case file: read and written back byte for byte, and
// refused whole when it holds what no entry writes.
#include <gtest/gtest.h>

#include "caso_parcella.h"
#include "file_caso_inc.h"

namespace velto {
namespace {

using test::Riscritto;
using test::Sostituito;

// Lot 1/a with periods 4 and 5, lot 6/b with period 5, lot of class 5 saved
// with no period (older entries wrote it so) holding one item with a blank
// tariff; an agreed reduction.
const std::string Caso =
    "\"CONSUNTIVA\",3,4\r\n"
    "2,2\r\n"
    "1,3\r\n"
    "0,4\r\n"
    "4\r\n5\r\n5\r\n"
    "\"1\",\"a\",\"4\",100000000,80000000\r\n"
    "\"1\",\"a\",\"5\",50000000,60000000\r\n"
    "\"6\",\"b\",\"5\",0,2582284.5\r\n"
    "\"5\",\" \",\" \",0,0\r\n"
    "10,1234.56,\"CONCORDATA\",2\r\n";

TEST(FileCasoINC, RiletturaEScritturaRestituisconoGliStessiByte) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INP_INC.DAP", Caso);
    const CasoINC caso = LeggiCasoINC("INP_INC.DAP");

    EXPECT_EQ(caso.TipoParcella, "CONSUNTIVA");
    ASSERT_EQ(caso.NumeroLotti, 3);
    ASSERT_EQ(caso.NumeroVoci, 4);
    EXPECT_EQ(caso.NumeroPeriodi[1], 2);
    EXPECT_EQ(caso.UltimaVoce[2], 3);
    EXPECT_EQ(caso.NumeroPeriodi[3], 0);
    EXPECT_EQ(caso.TariffaPeriodo[1][2], 5);
    EXPECT_EQ(caso.TariffaPeriodo[2][1], 5);
    EXPECT_EQ(caso.Voci[2].ImportoEseguito, 60000000);
    EXPECT_EQ(caso.Voci[3].ImportoEseguito, 2582284.5);
    EXPECT_EQ(caso.Voci[4].TariffaVoce, " ");
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "CONCORDATA");
    EXPECT_EQ(Riscritto(caso, RecordCasoINC), Caso);
}

// No lots, and no advances line: a new case's advances.
TEST(FileCasoINC, NessunLottoSenzaAcconti) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INP_INC.DAP", "\"INTERROTTA\",0,0\r\n");
    const CasoINC caso = LeggiCasoINC("INP_INC.DAP");
    EXPECT_EQ(caso.NumeroLotti, 0);
    EXPECT_EQ(Riscritto(caso, RecordCasoINC), "\"INTERROTTA\",0,0\r\n0,0,\"\",1\r\n");
}

TEST(FileCasoINC, VentiLottiDiUnPeriodo) {
    test::CartellaTemporanea cartella;
    std::string venti = "\"NORMALE\",20,20\r\n";
    for (int k = 1; k <= 20; ++k) venti += "1," + std::to_string(k) + "\r\n";
    for (int k = 1; k <= 20; ++k) venti += "4\r\n";
    for (int k = 1; k <= 20; ++k) venti += "\"9\",\"c\",\"4\",0," + std::to_string(k) + "\r\n";
    test::ScriviByte("INP_INC.DAP", venti);
    const CasoINC caso = LeggiCasoINC("INP_INC.DAP");
    EXPECT_EQ(caso.UltimaVoce[20], 20);
    EXPECT_EQ(caso.Voci[20].ImportoEseguito, 20);
}

// Whatever no entry writes is refused with the file's name: the statement
// would walk items that are not there or charge them at no tariff.
TEST(FileCasoINC, UnFileIlleggibileDaUnErroreCheLoNomina) {
    const std::string casi[] = {
        Caso.substr(0, Caso.find("\"6\",\"b\"")),                       // ends after item 2
        Caso.substr(0, Caso.find("0,2582284.5")),                       // ends inside item 3
        Caso.substr(0, Caso.rfind("\"CONCORDATA\"")),                   // advances cut short
        Sostituito(Caso, "\"CONSUNTIVA\"", "\"SCISSA\""),               // a kind this fee has not
        Sostituito(Caso, "\"CONSUNTIVA\",3,4", "\"CONSUNTIVA\",21,4"),  // 21 lots
        Sostituito(Caso, "\"CONSUNTIVA\",3,4", "\"CONSUNTIVA\",3,21"),  // 21 items
        Sostituito(Caso, "2,2\r\n", "3,2\r\n"),                         // three periods
        Sostituito(Caso, "4\r\n5\r\n5\r\n", "3\r\n5\r\n5\r\n"),         // period 3
        Sostituito(Caso, "4\r\n5\r\n5\r\n", "6\r\n5\r\n5\r\n"),         // period 6
        Sostituito(Caso, "1,3\r\n", "1,2\r\n"),                         // last items not rising
        Sostituito(Caso, "0,4\r\n", "0,5\r\n"),                         // last item beyond the items
        Sostituito(Caso, "0,4\r\n", "0,3\r\n"),                         // an item in no lot
        Sostituito(Caso, "2,2\r\n1,3", "2,1\r\n1,3"),                   // two periods in one item
        Sostituito(Caso, "\"1\",\"a\",\"5\"", "\"1\",\"a\",\"4\""),     // not the period's tariff
        Sostituito(Caso, "\"5\",\" \",\" \"", "\"5\",\" \",\"3\""),     // a period no entry offers
        Sostituito(Caso, "\"6\",\"b\"", "\"6\",\"c\""),                 // 6/c has no tariff column
        Sostituito(Caso, "100000000", "\"molti\""),                     // wrong item
        Sostituito(Caso, "80000000", "-80000000"),                      // negative amount
        Sostituito(Caso, "80000000", "1E300"),                          // beyond any amount box
    };
    test::CartellaTemporanea cartella;
    for (const std::string& byte : casi) test::Rifiutato("INP_INC_E.DAP", byte, LeggiCasoINC);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoINC, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_INC.DAP", Caso, LeggiCasoINC, RecordCasoINC);
}

}  // namespace
}  // namespace velto
