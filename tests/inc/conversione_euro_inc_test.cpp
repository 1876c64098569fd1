// Euro conversion of a saved chief-engineer case through the shared machinery.
#include <gtest/gtest.h>

#include "conversione_euro_inc.h"
#include "prova_conversione.h"

namespace velto {
namespace {

const test::Testata kTestata = {"Comune di Citt\xe0", "Strada", "Delibera n. 5", ""};

class ConversioneINC : public test::ProvaConversione {
protected:
    ConversioneINC() : ProvaConversione({"INC"}, ConversioneEuroINC) {}
};

// Each amount divided by 1936.27 and taken half up to the cent on its own:
// 100 -> 0.0516.. -> 0.05; 1000 -> 0.5164.. -> 0.52; 5,000,000,000 ->
// 2582284.500.. -> 2582284.5; 1,000,000 -> 516.456.. -> 516.46; advances
// 2,000,000 -> 1032.913.. -> 1032.91, written without the zero before the
// point as the case files hold it. Kind, counts, lot lines, periods,
// classes, categories, tariffs and the reduction are copied.
TEST_F(ConversioneINC, ConvertiGliImportiVoceAVoceECopiaIlResto) {
    EXPECT_EQ(Converti("\"NORMALE\",2,3\r\n2,2\r\n1,3\r\n4\r\n5\r\n5\r\n"
                       "\"1\",\"a\",\"4\",100,1000\r\n"
                       "\"1\",\"a\",\"5\",5000000000,1000000\r\n"
                       "\"8\",\" \",\"5\",0,100\r\n"
                       "20,2000000,\"CONCORDATA\",3\r\n",
                       kTestata),
              "\"NORMALE\",2,3\r\n2,2\r\n1,3\r\n4\r\n5\r\n5\r\n"
              "\"1\",\"a\",\"4\",.05,.52\r\n"
              "\"1\",\"a\",\"5\",2582284.5,516.46\r\n"
              "\"8\",\" \",\"5\",0,.05\r\n"
              "20,1032.91,\"CONCORDATA\",3\r\n");
}

// No lots and no advances line: two lines, the first unchanged.
TEST_F(ConversioneINC, NessunLottoDaDueRighe) {
    EXPECT_EQ(Converti("\"CONSUNTIVA\",0,0\r\n", kTestata), "\"CONSUNTIVA\",0,0\r\n0,0,\"\",1\r\n");
}

// A header missing or a case refused: the error names the file and no Euro
// file is written.
TEST_F(ConversioneINC, UnFileMancanteOIlleggibileNonScriveNulla) {
    const Rifiuto casi[] = {
        {std::nullopt, "\"NORMALE\",0,0\r\n0,0,\"\",1\r\n", "INT_INC.DAP"},
        {test::IntestazioneLire(kTestata), "\"NORMALE\",1,1\r\n1,1\r\n4\r\n\"1\",\"a\",\"5\",1,1\r\n", "INP_INC.DAP"},
    };
    for (const Rifiuto& c : casi) Rifiutata(c, std::nullopt, std::nullopt);
}

}  // namespace
}  // namespace velto
