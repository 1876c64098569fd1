// The parapet weight and the push couple of the end-load dialog.
#include "carichi_estremita.h"

#include <gtest/gtest.h>

#include "testo_carico.h"

namespace {

TEST(PesoParapetto, Opzioni) {
    struct Caso {
        int opzione;
        double digitato;
        double atteso;
    };
    const Caso casi[] = {
        {-1, 40, 0},  // none selected: the typed weight does not count
        {1, 40, 10},  {2, 0, 18},  {3, 0, 110}, {4, 0, 130},     {5, 0, 170},
        {6, 50, 280}, {7, 0, 260}, {8, 0, 250}, {0, 95.5, 95.5},  // "Altro tipo di parapetto"
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.opzione);
        EXPECT_DOUBLE_EQ(velto::PesoParapetto(caso.opzione, caso.digitato), caso.atteso);
    }
    // Option 6 and 50 typed as other load: the dialog hands back "330".
    EXPECT_EQ(velto::TestoCarico(velto::PesoParapetto(6, 0) + 50), "330");
}

TEST(CoppiaSpinta, Opzioni) {
    struct Caso {
        int opzione;
        std::array<double, 3> corrimano;
        const char* atteso;
    };
    const Caso casi[] = {
        {0, {1, 1, 1}, "0"},     {1, {1, 1, 1}, "120"},
        {2, {1, 1.1, 1}, "88"},  // 80 x 1.1 is 88.00000000000001 as a double: shown as 88
        {3, {1, 1, 1.5}, "1,5"}, {1, {1.25, 2, 2}, "150"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.opzione);
        EXPECT_EQ(velto::TestoCarico(velto::CoppiaSpinta(caso.opzione, caso.corrimano)), caso.atteso);
    }
}

}  // namespace
