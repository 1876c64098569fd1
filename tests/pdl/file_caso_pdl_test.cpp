#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "file_caso_pdl.h"
#include "file_dati.h"

namespace velto {
namespace {

// Three lotti: lotto 1 with two periods (tariffs 5 and 4), lotto 2 ended
// before its first period (no period, still one row, of class 5 without
// category), lotto 3 with one period in Euro-like amounts. Row 1 has every
// further service and three variant reports; row 2 partial services and
// negative works; then the advances line.
const std::string Caso =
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

std::string Riscritto(const CasoPDL& caso) {
    ScritturaDati scrittura("INP_PDL.DAP");
    RecordCasoPDL(scrittura, caso);
    ScriviRecordAcconti(scrittura, caso.Acconti);
    return scrittura.byte();
}

TEST(FileCasoPDL, RiletturaEScritturaRestituisconoGliStessiByte) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INP_PDL.DAP", Caso);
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

    EXPECT_EQ(Riscritto(caso), Caso);
    ScriviCasoPDL("INP_PDL.DAP", caso);
    EXPECT_EQ(test::LeggiByte("INP_PDL.DAP"), Caso.substr(0, Caso.rfind("10,1234.56")));
}

TEST(FileCasoPDL, SenzaAccontiLiLeggeComeUnCasoNuovo) {
    test::CartellaTemporanea cartella;
    // A case ended at the first class question: lines 1 and 4 only.
    test::ScriviByte("INP_PDL.DAP", "\"NORMALE\",\"NO\",0,0\r\n\"NO\",\"1\"\r\n");
    const CasoPDL caso = LeggiCasoPDL("INP_PDL.DAP");
    EXPECT_EQ(caso.Acconti.PercRiduzione, 0);
    EXPECT_EQ(caso.Acconti.Acconti, 0);
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "");
    EXPECT_EQ(caso.Acconti.BaseRiduzione, 1);
    EXPECT_EQ(Riscritto(caso), "\"NORMALE\",\"NO\",0,0\r\n\"NO\",\"1\"\r\n0,0,\"\",1\r\n");
}

TEST(FileCasoPDL, UnFileIlleggibileDaUnErroreCheLoNomina) {
    const auto sostituisci = [](std::string testo, const std::string& da, const std::string& a) {
        return testo.replace(testo.find(da), da.size(), a);
    };
    const std::string casi[] = {
        Caso.substr(0, Caso.find("\"N\",\"N\",\"N\",\"N\"")),       // ends inside row 2
        Caso.substr(0, Caso.rfind("\"CONCORDATA\"")),               // advances cut short
        sostituisci(Caso, "\"NORMALE\",\"SI\",3,4", "\"NORMALE\",\"SI\",\"tre\",4"),  // wrong item
        sostituisci(Caso, "\"NORMALE\",\"SI\",3,4", "\"NORMALE\",\"SI\",21,4"),       // lotti
        sostituisci(Caso, "\"NORMALE\",\"SI\",3,4", "\"NORMALE\",\"SI\",3,21"),       // rows
        sostituisci(Caso, "\"NORMALE\",\"SI\",3,4", "\"NORMALE\",\"SI\",-1,4"),       // negative count
        sostituisci(Caso, "1.2,3", "1.2,11"),                                          // reports
        sostituisci(Caso, "2,2\r\n0,3", "12,2\r\n9,3"),                                // 21 periods
        sostituisci(Caso, "1,4\r\n", "1,21\r\n"),                                      // last row
    };
    for (const std::string& byte : casi) {
        test::CartellaTemporanea cartella;
        test::ScriviByte("INP_PDL_E.DAP", byte);
        try {
            LeggiCasoPDL("INP_PDL_E.DAP");
            ADD_FAILURE() << byte;
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), "INP_PDL_E.DAP");
        }
    }
}

}  // namespace
}  // namespace velto
