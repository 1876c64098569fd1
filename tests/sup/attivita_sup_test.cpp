// The service aliquots and the incentive percentage of the procedure-support
// fee.
#include <gtest/gtest.h>

#include "attivita_sup.h"

namespace velto {
namespace {

// Each flag is one service, 1 to 6. By the table, service 2 is worth 15 in design and service 4 is
// worth 5 in direction, so "010100" gives 20, and "111111" splits 100 into 75 and 25.
TEST(AttivitaSUP, AliquoteDeiServiziCheContano) {
    const struct {
        const char* flag;
        double totale, progettazione, direzione;
    } casi[] = {
        {"000000", 0, 0, 0},   {"111111", 100, 75, 25}, {"110001", 75, 75, 0},
        {"001110", 25, 0, 25}, {"010100", 20, 15, 5},   {"", 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(AliquotaTotaleSUP(c.flag), c.totale);
        EXPECT_EQ(AliquotaProgettazioneSUP(c.flag), c.progettazione);
        EXPECT_EQ(AliquotaDirezioneLavoriSUP(c.flag), c.direzione);
    }
}

// Exactly six characters, each '0' or '1': length five or seven, a '2', a letter or a space is
// refused.
TEST(AttivitaSUP, FlagValidiSeiCaratteriZeroOUno) {
    EXPECT_TRUE(FlagServiziValidi("000000"));
    EXPECT_TRUE(FlagServiziValidi("101011"));
    for (const char* rotto : {"", "00000", "0000000", "00002 ", "00000x", " 00000"})
        EXPECT_FALSE(FlagServiziValidi(rotto)) << rotto;
}

// Each band includes its upper bound; option 4 is 1.5 whatever the amount;
// no option gives the size aliquot alone.
TEST(AttivitaSUP, IncentivoPerFasciaEComplessita) {
    // At amount 0 the size aliquot alone is 0.75, so option 1 adds 0.75 to reach 1.5 and option 3
    // adds 0.5 for 1.25; one cent past 154937.07 drops option 3 to 1.2.
    const struct {
        double importo;
        std::int16_t opzione;
        double atteso;
    } casi[] = {
        {0, 1, 1.5},           {154937.07, 3, 1.25},   {154937.08, 3, 1.2},
        {774685.35, 1, 1.45},  {774685.36, 2, 1.3},    {5164568.99, 2, 1.3},
        {5164569, 1, 1.35},    {25822844.95, 1, 1.35}, {25822844.96, 1, 1.25},
        {25822844.96, 3, 1.0}, {1e12, 4, 1.5},         {0, 4, 1.5},
        {0, 0, 0.75},          {1e9, 0, 0.5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.importo << " opzione " << c.opzione);
        EXPECT_EQ(IncentivoSUP(c.importo, c.opzione), c.atteso);
    }
}

}  // namespace
}  // namespace velto
