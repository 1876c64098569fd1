// The static-testing case file: read and written back byte for byte, and
// refused whole when it holds what no entry writes.
#include "file_caso_cos.h"

#include <gtest/gtest.h>

#include <vector>

#include "caso_parcella.h"

namespace velto {
namespace {

// The example of the case layout: P4 = 100,000,000, P5 = 200,000,000, one
// 1/a lot with periods 4 and 5.
const std::string kDueLotti =
    "300000000\r\n0,0,0,100000000,200000000\r\n10,0,0,0,-5\r\n\"SI\"\r\n2,3\r\n"
    "2,2\r\n1,3\r\n4\r\n5\r\n5\r\n"
    "\"1\",\"a\",\"4\",60000000\r\n\"1\",\"a\",\"5\",70000000\r\n\"5\",\" \",\"5\",1500.5\r\n"
    "12.5,500000,\"CONCORDATA\",2\r\n";

using test::Riscritto;

TEST(FileCasoCOS, RiletturaEScritturaRestituisconoGliStessiByte) {
    test::CartellaTemporanea cartella;
    for (const std::string& byte :
         {kDueLotti, std::string("0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n") + test::kAccontiNuovi}) {
        test::ScriviByte("INP_CS1.DAP", byte);
        EXPECT_EQ(Riscritto(LeggiCasoCOS("INP_CS1.DAP"), RecordCasoCOS), byte);
    }
    test::ScriviByte("INP_CS1.DAP", kDueLotti);
    const CasoCOS caso = LeggiCasoCOS("INP_CS1.DAP");
    EXPECT_EQ(caso.NumeroLotti, 2);
    EXPECT_EQ(caso.UltimaVoceLotto[2], 3);
    EXPECT_EQ(caso.CodiceSlot[1][2], 5);
    EXPECT_EQ(caso.Voci[3].Categoria, " ");
    EXPECT_EQ(caso.Voci[3].Importo, 1500.5);
    EXPECT_EQ(caso.Variazioni[5], -5);
}

TEST(FileCasoCOS, SenzaAccontiLiLeggeComeUnCasoNuovo) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INP_CS1.DAP", "5\r\n5,0,0,0,0\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n");
    const CasoCOS caso = LeggiCasoCOS("INP_CS1.DAP");
    EXPECT_EQ(caso.ImportoTotale, 5);
    test::AccontiNuovi(caso.Acconti);
}

TEST(FileCasoCOS, FileCheNessunInserimentoScriveRifiutato) {
    test::CartellaTemporanea cartella;
    const std::string testa = "300\r\n0,0,0,100,200\r\n0,0,0,0,0\r\n\"SI\"\r\n";
    for (const std::string& byte : std::vector<std::string>{
             "",
             testa,                                                  // short
             "-1\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n",    // negative total
             "0\r\n0,0,0,0,1E13\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n",  // amount beyond the boxes
             testa + "21,21\r\n",                                    // too many lots
             testa + "1,0\r\n1,1\r\n",                               // a lot without items
             testa + "1,2\r\n1,2\r\n5\r\n",                          // slots fewer than items
             testa + "2,2\r\n1,1\r\n2,2\r\n5\r\n5\r\n",              // lot 2 with one slot, no item
             testa + "1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",5\r\n",   // slot period
             testa + "1,1\r\n1,1\r\n4\r\n\"1\",\"a\",\"5\",5\r\n",   // item unlike its slot
             testa + "1,1\r\n1,1\r\n5\r\n\"1\",\"h\",\"5\",5\r\n",   // no tariff column
             testa + "1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",-5\r\n",  // negative verified amount
             testa + "1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\"\r\n",     // cut short
         })
        test::Rifiutato("INP_CS1.DAP", byte, LeggiCasoCOS);
}

// The statement shares the total among the periods: a total below their
// sum, or 0 beside a period amount, is refused naming the total. Below by
// the cents of a Euro conversion (each of the six amounts within half a
// cent) it reads; above the sum, as no entry writes it, it reads too.
TEST(FileCasoCOS, TotaleSottoLaSommaDeiPeriodi) {
    test::CartellaTemporanea cartella;
    const std::string coda = "\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n";
    const std::string euro = "516.46,516.46,516.46,516.46,516.46";
    struct Caso {
        std::string totale;
        std::string periodi;
        std::string motivo;  // empty: read
    };
    const Caso casi[] = {
        {"0", "0,0,0,0,137500000",
         "IL DATO N. 1 (RIGA 1) VALE 0, MA DEVE ESSERE LA SOMMA DEGLI IMPORTI DEI PERIODI (137500000)"},
        {"299999999", "0,0,0,100000000,200000000",
         "IL DATO N. 1 (RIGA 1) VALE 299999999, MA DEVE ESSERE LA SOMMA DEGLI IMPORTI DEI PERIODI (300000000)"},
        {"0", "0,0,.01,0,0", "IL DATO N. 1 (RIGA 1) VALE 0, MA DEVE ESSERE LA SOMMA DEGLI IMPORTI DEI PERIODI (.01)"},
        {"2582.26", euro,
         "IL DATO N. 1 (RIGA 1) VALE 2582.26, MA DEVE ESSERE LA SOMMA DEGLI IMPORTI DEI PERIODI (2582.3)"},
        {"2582.27", euro, ""},
        {"2582.3", euro, ""},
        {"350000000", "0,0,0,100000000,200000000", ""},
        {"0", "0,0,0,0,0", ""},
    };
    for (const Caso& caso : casi) {
        const std::string byte = caso.totale + "\r\n" + caso.periodi + coda;
        test::ScriviByte("INP_CS1.DAP", byte);
        try {
            const CasoCOS letto = LeggiCasoCOS("INP_CS1.DAP");
            EXPECT_EQ(caso.motivo, "") << byte;
            EXPECT_EQ(Riscritto(letto, RecordCasoCOS), byte);
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.motivo(), caso.motivo) << byte;
        }
    }
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoCOS, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_CS1.DAP", kDueLotti, LeggiCasoCOS, RecordCasoCOS);
}

}  // namespace
}  // namespace velto
