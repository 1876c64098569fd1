// Euro conversion of a saved appraisal case through the shared machinery.
#include <gtest/gtest.h>

#include "conversione_euro_pes.h"
#include "prova_conversione.h"

namespace velto {
namespace {

using test::ScriviByte;

const test::Testata kTestata = {"Comune di Citt\xe0", "Stima", "Delibera n. 5", ""};

class ConversionePES : public test::ProvaConversione {
protected:
    ConversionePES() : ProvaConversione({"PES"}, ConversioneEuroPES) {}
};

// Amounts divided by 1936.27 and taken half up to the cent on the third
// decimal: 1,000,000 -> 516.456.. -> 516.46; 5,000,000,000 -> 2582284.500..
// -> 2582284.5; 110,000 -> 56.810.. -> 56.81; advances 2,000,000 ->
// 1032.913.. -> 1032.91. Periods, classes, kinds, difficulties, the
// reduction percentage, kind and base are copied.
TEST_F(ConversionePES, ConvertiGliImportiECopiaIlResto) {
    EXPECT_EQ(Converti("3\r\n"
                       "\"3\",\"1\",\"SOMMARIA\",1000000,10\r\n"
                       "\"3\",\"8\",\"ALTRA\",5000000000,0\r\n"
                       "\"5\",\"9\",\"ANALITICA\",110000,12.5\r\n"
                       "20,2000000,\"CONCORDATA\",3\r\n",
                       kTestata),
              "3\r\n"
              "\"3\",\"1\",\"SOMMARIA\",516.46,10\r\n"
              "\"3\",\"8\",\"ALTRA\",2582284.5,0\r\n"
              "\"5\",\"9\",\"ANALITICA\",56.81,12.5\r\n"
              "20,1032.91,\"CONCORDATA\",3\r\n");
}

// No lots and no advances line (the advances dialog was closed): the Euro
// file is the count and the advances of a new case, replacing the twin.
TEST_F(ConversionePES, NessunLottoSostituisceIlGemelloInEuro) {
    ScriviByte("INP_PES_E.DAP", "1\r\n\"5\",\"1\",\"SOMMARIA\",100,0\r\n0,0,\"\",1\r\n");
    EXPECT_EQ(Converti("0\r\n", kTestata), "0\r\n0,0,\"\",1\r\n");
}

// A file missing or refused: the error names it and no Euro file changes.
TEST_F(ConversionePES, UnFileMancanteOIlleggibileNonCambiaNulla) {
    const std::string caso = "1\r\n\"5\",\"1\",\"SOMMARIA\",1000000,0\r\n";
    const std::string intestazione = test::IntestazioneLire(kTestata);
    const Rifiuto casi[] = {
        {std::nullopt, caso, "INT_PES.DAP"},
        {intestazione, "1\r\n\"7\",\"1\",\"SOMMARIA\",1000000,0\r\n", "INP_PES.DAP"},
        {intestazione, caso + "0,0,\"\",1\r\n\"5\",\"1\",\"SOMMARIA\",5,0\r\n",
         "INP_PES.DAP"},  // a lot beyond the count
    };
    for (const Rifiuto& c : casi) Rifiutata(c, std::nullopt, "caso euro precedente");
}

}  // namespace
}  // namespace velto
