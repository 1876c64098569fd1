// The design and works-direction case file: read and written back byte for
// byte, and refused whole, naming the item, when it holds what no dialog
// writes.
#include <gtest/gtest.h>

#include "caso_parcella.h"
#include "file_caso_pdl.h"

namespace velto {
namespace {

using test::Riscritto;
using test::Sostituito;

// Three lotti: lotto 1 with two periods (tariffs 5 and 4), lotto 2 ended
// before its first period (no period, still one row, of class 5 without
// category), lotto 3 with one period in Euro-like amounts. Row 1 has every
// further service and three variant reports; row 2 partial services and
// negative works; then the advances line.
const std::string kCaso =
    "\"NORMALE\",\"SI\",3,4\r\n"
    "2,2\r\n"
    "0,3\r\n"
    "1,4\r\n"
    "5\r\n"
    "4\r\n"
    "3\r\n"
    "\"SI\",\"5\"\r\n"
    "\"1\",\"a\",\"5\",100000000,0,0,0,120000000\r\n"
    "\"T\",\"\"\r\n"
    "\"S\",\"S\",\"S\",\"S\"\r\n"
    "1.2,3\r\n"
    "500000,1000000,250000,\"1 - di variante e suppletiva\",\"P\",\"a+c\"\r\n"
    "0,2000000,0,\"2 - di assestamento\",\"T\",\"\"\r\n"
    "0,0,0,\"1 - di variante e suppletiva\",\"T\",\"\"\r\n"
    "\"1\",\"a\",\"4\",-30000000,5000000,0,0,0\r\n"
    "\"P\",\"a+b+c\"\r\n"
    "\"N\",\"N\",\"N\",\"N\"\r\n"
    "0,0\r\n"
    "\"5\",\" \",\" \",0,0,0,0,0\r\n"
    "\"T\",\"\"\r\n"
    "\"N\",\"N\",\"N\",\"N\"\r\n"
    "0,0\r\n"
    "\"9\",\"c\",\"3\",51645.69,.5,1000.1,2.25,60000\r\n"
    "\"P\",\"\"\r\n"
    "\"N\",\"S\",\"N\",\"N\"\r\n"
    ".7,0\r\n"
    "10,1234.56,\"CONCORDATA\",2\r\n";

TEST(FileCasoPDL, RiletturaEScritturaRestituisconoGliStessiByte) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INP_PDL.DAP", kCaso);
    const CasoPDL caso = LeggiCasoPDL("INP_PDL.DAP");

    EXPECT_EQ(caso.IncaricoParziale, "SI");
    EXPECT_EQ(caso.PeriodiLotto[2], 0);
    EXPECT_EQ(caso.UltimaRigaLotto[3], 4);
    EXPECT_EQ(caso.TariffaLotto[1][2], 4);
    EXPECT_EQ(caso.TariffaLotto[3][1], 3);
    EXPECT_EQ(caso.Righe[1].NumeroPerizie, 3);
    EXPECT_EQ(caso.Righe[1].Perizie[1].PeriziaPrestazioni, "a+c");
    EXPECT_EQ(caso.Righe[2].ImportoLavori, -30000000);
    EXPECT_EQ(caso.Righe[3].CategoriaRiga, " ");
    EXPECT_EQ(caso.Righe[4].ImportoEspropri, 0.5);
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "CONCORDATA");
    EXPECT_EQ(caso.Acconti.BaseRiduzione, 2);

    EXPECT_EQ(Riscritto(caso, RecordCasoPDL), kCaso);
    ScriviCasoPDL("INP_PDL.DAP", caso);
    EXPECT_EQ(test::LeggiByte("INP_PDL.DAP"), kCaso.substr(0, kCaso.rfind("10,1234.56")));
}

TEST(FileCasoPDL, SenzaAccontiLiLeggeComeUnCasoNuovo) {
    test::CartellaTemporanea cartella;
    // A case ended at the first class question: lines 1 and 4 only.
    test::ScriviByte("INP_PDL.DAP", "\"NORMALE\",\"NO\",0,0\r\n\"NO\",\"1\"\r\n");
    const CasoPDL caso = LeggiCasoPDL("INP_PDL.DAP");
    test::AccontiNuovi(caso.Acconti);
    EXPECT_EQ(Riscritto(caso, RecordCasoPDL), "\"NORMALE\",\"NO\",0,0\r\n\"NO\",\"1\"\r\n0,0,\"\",1\r\n");
}

TEST(FileCasoPDL, UnFileIlleggibileDaUnErroreCheLoNomina) {
    const std::string casi[] = {
        kCaso.substr(0, kCaso.find("\"N\",\"N\",\"N\",\"N\"")),                       // ends inside row 2
        kCaso.substr(0, kCaso.rfind("\"CONCORDATA\"")),                               // advances cut short
        Sostituito(kCaso, "\"NORMALE\",\"SI\",3,4", "\"NORMALE\",\"SI\",\"tre\",4"),  // wrong item
        Sostituito(kCaso, "\"NORMALE\",\"SI\",3,4", "\"NORMALE\",\"SI\",21,4"),       // lotti
        Sostituito(kCaso, "\"NORMALE\",\"SI\",3,4", "\"NORMALE\",\"SI\",3,21"),       // rows
        Sostituito(kCaso, "\"NORMALE\",\"SI\",3,4", "\"NORMALE\",\"SI\",-1,4"),       // negative count
        Sostituito(kCaso, "1.2,3", "1.2,11"),                                         // reports
        Sostituito(kCaso, "2,2\r\n0,3", "12,2\r\n9,3"),                               // 21 periods
        Sostituito(kCaso, "1,4\r\n", "1,21\r\n"),                                     // last row
    };
    test::CartellaTemporanea cartella;
    for (const std::string& byte : casi) test::Rifiutato("INP_PDL_E.DAP", byte, LeggiCasoPDL);
}

// What no dialog writes is refused as the file's error, naming the item: a
// tariff period outside "1" to "5" (the dialog offers no other), an amount
// beyond the amount boxes' 1E+12 either way, a Tab. E coefficient of no type
// of works. The limits themselves read.
TEST(FileCasoPDL, CioCheNessunaFinestraScriveVieneRifiutato) {
    struct Rifiuto {
        const char* cosa;
        std::string da, a;
        const char* motivo;  // empty: the file reads
    };
    const Rifiuto casi[] = {
        {"periodo 0 del lotto", "1,4\r\n5\r\n", "1,4\r\n0\r\n", "IL DATO N. 11 (RIGA 5) VALE \"0\""},
        {"periodo 6 del lotto", "1,4\r\n5\r\n", "1,4\r\n6\r\n", "(RIGA 5) VALE \"6\", CHE NON È UN PERIODO"},
        {"periodo della riga", "\"a\",\"5\",100000000", "\"a\",\"7\",100000000", "(RIGA 9) VALE \"7\""},
        {"periodo non numerico", "\"a\",\"4\",-30000000", "\"a\",\"x\",-30000000", "(RIGA 16) VALE \"x\""},
        {"periodo massimo 6", "\"SI\",\"5\"", "\"SI\",\"6\"", "IL DATO N. 15 (RIGA 8) VALE \"6\""},
        {"periodo massimo vuoto", "\"SI\",\"5\"", "\"SI\",\"\"", "(RIGA 8) VALE \"\""},
        {"lavori 1E300", "100000000,0,0,0,120000000", "1E300,0,0,0,120000000",
         "IL DATO N. 19 (RIGA 9) VALE 1E300, OLTRE IL MASSIMO DEGLI IMPORTI (1.000.000.000.000)"},
        {"lavori 1.7E308", "100000000,0,0,0,120000000", "1.7E308,0,0,0,120000000", "VALE 1.7E308, OLTRE"},
        {"lavori negativi", "-30000000,5000000", "-1000000000001,5000000", "VALE -1000000000001, OLTRE"},
        {"direzione lavori", "0,0,0,120000000", "0,0,0,1000000000000.5", "VALE 1000000000000.5, OLTRE"},
        {"perizia", "500000,1000000,250000", "500000,1E13,250000", "(RIGA 13) VALE 1E13, OLTRE"},
        {"acconti", "10,1234.56", "10,-2E12", "(RIGA 28) VALE -2E12, OLTRE"},
        {"coefficiente di 200 cifre", "1.2,3", std::string(200, '9') + ",3",
         "(RIGA 12) VALE 1E+200, CHE NON È UN COEFFICIENTE DELLA TAB. E (1, 1.2, 1.1, 1.4, .7 O 0)"},
        {"coefficiente 1.3", "1.2,3", "1.3,3", "IL DATO N. 30 (RIGA 12) VALE 1.3, CHE NON È UN COEFFICIENTE"},
        {"coefficiente 0 con le misure", "1.2,3", "0,3", ""},  // a dialog closed with no choice
        {"ai limiti", "100000000,0,0,0,120000000", "1E12,0,0,0,1000000000000", ""},
        {"ai limiti negativi", "-30000000,5000000", "-1E12,5000000", ""},
    };
    for (const Rifiuto& caso : casi) {
        SCOPED_TRACE(caso.cosa);
        test::CartellaTemporanea cartella;
        std::string byte = kCaso;
        ASSERT_NE(byte.find(caso.da), std::string::npos);
        test::ScriviByte("INP_PDL.DAP", byte.replace(byte.find(caso.da), caso.da.size(), caso.a));
        try {
            LeggiCasoPDL("INP_PDL.DAP");
            EXPECT_STREQ(caso.motivo, "");
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), "INP_PDL.DAP");
            EXPECT_NE(caso.motivo[0], '\0') << e.motivo();
            EXPECT_NE(e.motivo().find(caso.motivo), std::string::npos) << e.motivo();
        }
    }
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoPDL, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_PDL.DAP", kCaso, LeggiCasoPDL, RecordCasoPDL);
}

}  // namespace
}  // namespace velto
