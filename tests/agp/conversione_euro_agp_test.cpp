// Euro conversion of a saved price-update case through the shared machinery.
#include <gtest/gtest.h>

#include "conversione_euro_agp.h"
#include "prova_conversione.h"

namespace velto {
namespace {

using test::ScriviByte;

const test::Testata kTestata = {"Comune di Citt\xe0", "Strada", "Delibera n. 5", ""};

class ConversioneAGP : public test::ProvaConversione {
protected:
    ConversioneAGP() : ProvaConversione({"AGP"}, ConversioneEuroAGP) {}
};

// Amounts divided by 1936.27 and taken half up to the cent on the third
// decimal: 1,000,000 -> 516.456.. -> 516.46; 5,000,000,000 -> 2582284.500..
// -> 2582284.5; 110,000 -> 56.810.. -> 56.81; advances 2,000,000 ->
// 1032.913.. -> 1032.91. Method, author flag, period, classes, categories,
// the reduction percentage, kind and base are copied.
TEST_F(ConversioneAGP, ConvertiGliImportiECopiaIlResto) {
    EXPECT_EQ(Converti("\"NUOVE ANALISI\",\"SI\",\"3\",3\r\n"
                       "\"1\",\"e\",1000000\r\n"
                       "\"8\",\" \",5000000000\r\n"
                       "\"7\",\"b\",110000\r\n"
                       "20,2000000,\"CONCORDATA\",3\r\n",
                       kTestata),
              "\"NUOVE ANALISI\",\"SI\",\"3\",3\r\n"
              "\"1\",\"e\",516.46\r\n"
              "\"8\",\" \",2582284.5\r\n"
              "\"7\",\"b\",56.81\r\n"
              "20,1032.91,\"CONCORDATA\",3\r\n");
}

// No lotti and no advances line (the advances dialog was closed): the Euro
// file is line 1 and the advances of a new case. A Euro twin already there,
// even of another case, is replaced.
TEST_F(ConversioneAGP, NessunLottoSostituisceIlGemelloInEuro) {
    ScriviByte("INT_AGP_E.DAP", "\"Altro\",\"\",\"\",\"\"\r\n");
    ScriviByte("INP_AGP_E.DAP", "\"NUOVE ANALISI\",\"SI\",\"4\",1\r\n\"2\",\"a\",100\r\n0,0,\"\",1\r\n");
    EXPECT_EQ(Converti("\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",0\r\n", kTestata),
              "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",0\r\n" + test::kAccontiNuovi);
}

// A file missing or refused: the error names it and no Euro file changes.
TEST_F(ConversioneAGP, UnFileMancanteOIlleggibileNonCambiaNulla) {
    const std::string caso = "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",1000000\r\n";
    const std::string intestazione = test::IntestazioneLire(kTestata);
    const Rifiuto casi[] = {
        {std::nullopt, caso, "INT_AGP.DAP"},
        {intestazione, "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"h\",1000000\r\n", "INP_AGP.DAP"},
        {intestazione, caso + "0,0,\"\",1\r\n\"1\",\"a\",5\r\n", "INP_AGP.DAP"},  // a lotto beyond the count
    };
    for (const Rifiuto& c : casi) Rifiutata(c, std::nullopt, "caso euro precedente");
}

}  // namespace
}  // namespace velto
