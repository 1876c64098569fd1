// Euro conversion of a saved geotechnical case through the shared machinery.
#include "conversione_euro_geo.h"

#include <gtest/gtest.h>

#include "prova_conversione.h"

namespace velto {
namespace {

const test::Testata kTestata = {"Comune di Citt\xe0", "Frana", "Delibera n. 5", ""};

class ConversioneGEO : public test::ProvaConversione {
protected:
    ConversioneGEO() : ProvaConversione({"GEO"}, ConversioneEuroGEO) {}
};

// 150,000,000 / 1936.27 = 77468.534.. -> 77468.53; 2,500,000 -> 1291.142..
// -> 1291.14; -5,000,000 -> -2582.284.. -> -2582.28; 1,000,000 -> 516.456..
// -> 516.46. Kind, answer, counts, periods, subclasses, services and the
// reduction are copied.
TEST_F(ConversioneGEO, ConvertiGliImportiECopiaIlResto) {
    EXPECT_EQ(Converti("\"SCISSA\",\"SI\"\r\n2,3\r\n2,2\r\n1,3\r\n3\r\n4\r\n5\r\n"
                       "\"1\",\"3\",150000000,0,\"T\",\"\"\r\n"
                       "\"1\",\"4\",0,2500000,\"P\",\"a+b+e\"\r\n"
                       "\"4\",\"5\",-5000000,150000000,\"T\",\"\"\r\n"
                       "2500000\r\n10,1000000,\"CONCORDATA\",2\r\n",
                       kTestata),
              "\"SCISSA\",\"SI\"\r\n2,3\r\n2,2\r\n1,3\r\n3\r\n4\r\n5\r\n"
              "\"1\",\"3\",77468.53,0,\"T\",\"\"\r\n"
              "\"1\",\"4\",0,1291.14,\"P\",\"a+b+e\"\r\n"
              "\"4\",\"5\",-2582.28,77468.53,\"T\",\"\"\r\n"
              "1291.14\r\n10,516.46,\"CONCORDATA\",2\r\n");
}

// Without the advances line the Euro case gets a new case's.
TEST_F(ConversioneGEO, SenzaAccontiQuelliDiUnCasoNuovo) {
    EXPECT_EQ(Converti("\"NORMALE\",\"NO\"\r\n0,0\r\n0\r\n", kTestata),
              "\"NORMALE\",\"NO\"\r\n0,0\r\n0\r\n0,0,\"\",1\r\n");
}

// A Lire file missing or refused: the error names it and no Euro file changes.
TEST_F(ConversioneGEO, FileMancanteOIlleggibileNonCambiaNulla) {
    const Rifiuto casi[] = {
        {std::nullopt, "\"NORMALE\",\"NO\"\r\n0,0\r\n0\r\n", "INT_GEO.DAP"},
        {test::IntestazioneLire(kTestata),
         "\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n6\r\n\"1\",\"6\",1,0,\"T\",\"\"\r\n0\r\n", "INP_GEO.DAP"},
    };
    for (const Rifiuto& c : casi) Rifiutata(c, std::nullopt, "caso euro precedente");
}

}  // namespace
}  // namespace velto
