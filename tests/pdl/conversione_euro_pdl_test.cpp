// Euro conversion of a saved design and works-direction case.
#include <gtest/gtest.h>

#include "conversione_euro_pdl.h"
#include "prova_conversione.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

const test::Testata kTestata = {"Comune di Citt\xe0", "Scuola", "Delibera n. 5", ""};

// Two lotti: lotto 1 with periods 4 and 5 (rows 1, 2), lotto 2 with period 3
// (row 3, class 5 without category). Row 2 has two variant reports.
const std::string kCasoLire =
    "\"CONSUNTIVA\",\"NO\",2,3\r\n"
    "2,2\r\n"
    "1,3\r\n"
    "4\r\n"
    "5\r\n"
    "3\r\n"
    "\"SI\",\"5\"\r\n"
    "\"1\",\"a\",\"4\",-30000000,0,0,0,0\r\n"
    "\"P\",\"a+b\"\r\n"
    "\"N\",\"N\",\"N\",\"N\"\r\n"
    "0,0\r\n"
    "\"1\",\"a\",\"5\",1936270,1000,0,0,5000000\r\n"
    "\"T\",\"\"\r\n"
    "\"S\",\"S\",\"N\",\"S\"\r\n"
    "1.2,2\r\n"
    "250000,1000000,0,\"1 - di variante e suppletiva\",\"P\",\"a+c\"\r\n"
    "0,0,100,\"2 - di assestamento\",\"T\",\"\"\r\n"
    "\"5\",\" \",\"3\",3872540,0,2000000,1000000,3872540\r\n"
    "\"T\",\"\"\r\n"
    "\"N\",\"S\",\"N\",\"N\"\r\n"
    ".7,0\r\n"
    "10,1000000,\"CONCORDATA\",2\r\n";

// Every amount divided by 1936.27 and taken half up to the cent on the third
// decimal: -30,000,000 -> -15493.706.. -> -15493.71; 1,936,270 -> 1000;
// 1,000 -> 0.516.. -> .52; 5,000,000 -> 2582.284.. -> 2582.28;
// 250,000 -> 129.114.. -> 129.11; 1,000,000 -> 516.456.. -> 516.46;
// 100 -> 0.0516.. -> .05; 3,872,540 -> 2000; 2,000,000 -> 1032.913.. -> 1032.91.
// Counts, periods, flags, coefficients, kinds, letters and the reduction
// percentage are copied.
const std::string kCasoEuro =
    "\"CONSUNTIVA\",\"NO\",2,3\r\n"
    "2,2\r\n"
    "1,3\r\n"
    "4\r\n"
    "5\r\n"
    "3\r\n"
    "\"SI\",\"5\"\r\n"
    "\"1\",\"a\",\"4\",-15493.71,0,0,0,0\r\n"
    "\"P\",\"a+b\"\r\n"
    "\"N\",\"N\",\"N\",\"N\"\r\n"
    "0,0\r\n"
    "\"1\",\"a\",\"5\",1000,.52,0,0,2582.28\r\n"
    "\"T\",\"\"\r\n"
    "\"S\",\"S\",\"N\",\"S\"\r\n"
    "1.2,2\r\n"
    "129.11,516.46,0,\"1 - di variante e suppletiva\",\"P\",\"a+c\"\r\n"
    "0,0,.05,\"2 - di assestamento\",\"T\",\"\"\r\n"
    "\"5\",\" \",\"3\",2000,0,1032.91,516.46,2000\r\n"
    "\"T\",\"\"\r\n"
    "\"N\",\"S\",\"N\",\"N\"\r\n"
    ".7,0\r\n"
    "10,516.46,\"CONCORDATA\",2\r\n";

class ConversioneEuroPDLTest : public test::ProvaConversione {
protected:
    ConversioneEuroPDLTest() : ProvaConversione({"PDL"}, ConversioneEuroPDL) {}
};

TEST_F(ConversioneEuroPDLTest, ImportiInEuroIlRestoCopiatoIntestazioneSuUnaRiga) {
    ScriviByte("INP_PDL_E.DAP", "vecchio");
    for (int volta = 0; volta < 2; ++volta) {  // a second run gives the same files
        EXPECT_EQ(Converti(kCasoLire, kTestata), kCasoEuro);
        EXPECT_EQ(LeggiByte("INP_PDL.DAP"), kCasoLire);
    }
}

TEST_F(ConversioneEuroPDLTest, CasoSenzaAccontiPrendeQuelliDiUnCasoNuovo) {
    EXPECT_EQ(Converti("\"NORMALE\",\"NO\",0,0\r\n\"NO\",\"1\"\r\n", kTestata),
              "\"NORMALE\",\"NO\",0,0\r\n\"NO\",\"1\"\r\n0,0,\"\",1\r\n");
}

TEST_F(ConversioneEuroPDLTest, FileLireMancanteOCortoNonCambiaNulla) {
    const std::string intestazione = test::IntestazioneLire(kTestata);
    const Rifiuto casi[] = {
        {std::nullopt, kCasoLire, "INT_PDL.DAP"},
        // Cut inside the last row.
        {intestazione, kCasoLire.substr(0, kCasoLire.find("\"T\",\"\"\r\n\"N\",\"S\"")), "INP_PDL.DAP"},
        // An item after the advances record: a file out of step, not converted.
        {intestazione, kCasoLire + "5\r\n", "INP_PDL.DAP"},
    };
    for (const Rifiuto& caso : casi) Rifiutata(caso, "intestazione euro", "caso euro");
}

}  // namespace
}  // namespace velto
