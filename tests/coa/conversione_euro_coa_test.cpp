// Euro conversion of a saved administrative-testing case.
#include <gtest/gtest.h>

#include "conversione_euro_coa.h"
#include "file_dati.h"
#include "prova_conversione.h"

namespace velto {
namespace {

class ConversioneCOA : public test::ProvaConversione {
protected:
    ConversioneCOA() : ProvaConversione({"COA"}, ConversioneEuroCOA) {}
};

// 150,000,000 / 1936.27 = 77,468.534.. -> 77468.53; 1,000,000 / 1936.27 =
// 516.456.. -> 516.46 (half up on the third decimal); 0 stays 0. Period,
// kind, increase, pages and the reduction are copied, the header goes on
// one line.
TEST_F(ConversioneCOA, ImportoEAccontiInEuroIlRestoCopiato) {
    struct Caso {
        const char* lire;
        const char* euro;
    };
    const Caso casi[] = {
        {"5,150000000,1,12.5,120\r\n10,1000000,\"CONCORDATA\",2\r\n",
         "5,77468.53,1,12.5,120\r\n10,516.46,\"CONCORDATA\",2\r\n"},
        {"3,0,2,0,0\r\n0,0,\"\",1\r\n", "3,0,2,0,0\r\n0,0,\"\",1\r\n"},
        // A case whose advances dialog was closed: the Euro case gets the
        // advances of a new case.
        {"4,150000000,1,0,0\r\n", "4,77468.53,1,0,0\r\n0,0,\"\",1\r\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.lire);
        EXPECT_EQ(Converti(caso.lire, {"Comune di Citt\xe0", "Collaudo", "Delibera n. 5", ""}), caso.euro);
    }
    LetturaDati intestazione("INT_COA_E.DAP", Origine::Programma);
    EXPECT_EQ(intestazione.testo(), "Comune di Città");
    EXPECT_EQ(intestazione.testo(), "Collaudo");
    EXPECT_EQ(intestazione.testo(), "Delibera n. 5");
    EXPECT_EQ(intestazione.testo(), "");
    EXPECT_TRUE(intestazione.fineFile());
}

// A missing header, or a case the window never writes: the error names the
// file and no Euro file changes.
TEST_F(ConversioneCOA, FileMancanteOIllegibileNonScriveNulla) {
    const Rifiuto casi[] = {
        {std::nullopt, "5,150000000,1,0,0\r\n0,0,\"\",1\r\n", "INT_COA.DAP"},
        {"\"Comune\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n", "7,150000000,1,0,0\r\n0,0,\"\",1\r\n", "INP_COA.DAP"},
    };
    for (const Rifiuto& caso : casi) Rifiutata(caso, std::nullopt, "caso euro precedente");
}

}  // namespace
}  // namespace velto
