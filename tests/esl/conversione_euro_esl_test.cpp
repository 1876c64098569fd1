// Euro conversion of a saved public-works design case through the shared
// machinery.
#include "conversione_euro_esl.h"

#include <gtest/gtest.h>

#include "prova_conversione.h"

namespace velto::test {
namespace {

const Testata kTestata = {"Comune di Citt\xe0", "Scuola", "Delibera n. 5", ""};

class ConversioneESL : public ProvaConversione {
protected:
    ConversioneESL() : ProvaConversione({"ESL"}, ConversioneEuroESL) {}
};

// Amounts divided by 1936.27 and taken half up to the cent on the third
// decimal: 1,936,270 -> 1000; 1 -> 0.000516.. -> 0; -2,000,000 ->
// -1032.913.. -> -1032.91; 180,000,000 -> 92962.241.. -> 92962.24;
// advances 2,000,000 -> 1032.91. Kind, testing answer, classes,
// categories, services, staff, works accounting, coefficients and the
// reduction's percentage, kind and base are copied. Converting twice gives
// the same files.
TEST_F(ConversioneESL, ConvertiGliImportiECopiaIlResto) {
    const std::string lire =
        "\"INTERROTTA\",2,\"SI\"\r\n"
        "\"1\",\"a\",1936270,1\r\n"
        "\"a+l1\",\"l2+l4\",3\r\n"
        "\"SI\",1.2\r\n"
        "\"5\",\" \",-2000000,180000000\r\n"
        "\"\",\"m\",0\r\n"
        "\"SI\",.7\r\n"
        "20,2000000,\"CONCORDATA\",3\r\n";
    const std::string euro =
        "\"INTERROTTA\",2,\"SI\"\r\n"
        "\"1\",\"a\",1000,0\r\n"
        "\"a+l1\",\"l2+l4\",3\r\n"
        "\"SI\",1.2\r\n"
        "\"5\",\" \",-1032.91,92962.24\r\n"
        "\"\",\"m\",0\r\n"
        "\"SI\",.7\r\n"
        "20,1032.91,\"CONCORDATA\",3\r\n";
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_EQ(Converti(lire, kTestata), euro);
        EXPECT_EQ(LeggiByte("INP_ESL.DAP"), lire);
    }
}

// No lotti and no advances line (the advances dialog was closed): the Euro
// file is line 1 and the advances of a new case.
TEST_F(ConversioneESL, NessunLotto) {
    EXPECT_EQ(Converti("\"NORMALE\",0,\"NO\"\r\n", kTestata), "\"NORMALE\",0,\"NO\"\r\n0,0,\"\",1\r\n");
}

// A file missing or refused: the error names it and no Euro file changes.
TEST_F(ConversioneESL, UnFileMancanteOIlleggibileNonCambiaNulla) {
    const std::string caso = "\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",1000000,0\r\n\"\",\"\",0\r\n\"NO\",0\r\n";
    const std::string intestazione = IntestazioneLire(kTestata);
    const Rifiuto casi[] = {
        {std::nullopt, caso, "INT_ESL.DAP"},
        {intestazione, caso.substr(0, caso.find("\"NO\",0")), "INP_ESL.DAP"},
        {intestazione, "\"NORMALE\",21,\"NO\"\r\n", "INP_ESL.DAP"},
    };
    for (const Rifiuto& c : casi) Rifiutata(c, std::nullopt, "caso euro precedente");
}

}  // namespace
}  // namespace velto::test
