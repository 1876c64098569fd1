// Whole statements of worked cases. Every figure is derived by hand in the
// comments from the tariff rules: Tab. A percentages (period 5 raises the
// 1949 table by 1.15 x 1.15 x 1.2 x 1.2 = 1.9044, period 4 by 1.587), Tab. B
// rates of class 1/a (a .10 b .02 c .25 d .10 e .15 f .03 = 0.65; g .25 h 0
// i .03 l .07 = 0.35), percentages cut to the decimals of their amount
// (6 from 10,000,001 to 500,000,000 Lire, 8 above 1,000,000,000), Lire fees
// cut to the lira as soon as formed.
#include "parcella_atteso.h"

namespace velto::test {
namespace {

class ParcellaPDL : public ParcellaPDLTest {};

// One lotto of class 1/a, one period of D.M. 1987 (period 5), complete
// services: works 100,000,000 and works direction 100,000,000 Lire.
const std::string CasoSemplice =
    "\"NORMALE\",\"NO\",1,1\r\n"
    "1,1\r\n"
    "5\r\n"
    "\"NO\",\"5\"\r\n"
    "\"1\",\"a\",\"5\",100000000,0,0,0,100000000\r\n"
    "\"T\",\"\"\r\n"
    "\"N\",\"N\",\"N\",\"N\"\r\n"
    "0,0\r\n"
    "0,0,\"\",1\r\n";

TEST_F(ParcellaPDL, UnLottoUnPeriodoPrestazioniComplete) {
    Prepara(true);
    // Bases: design 100,000,000; works direction 100,000,000 (no excess).
    // Art. 13 on 100,000,000: CAC.CFG gives 30 %, coefficient 1,3.
    // Tab. A 1/a at 100,000,000 (a point of the table): 4.025 x 1.9044 =
    // 7.66521 %.
    // Design: 100,000,000 x 7.66521 x 0.65 / 100 x 1.3 = 6,477,102.45 -> 6,477,102.
    // Works direction: 100,000,000 x 7.66521 x 0.35 / 100 x 1.3 = 3,487,670.55
    // -> 3,487,670.
    // Total 9,964,772; fees 9,964,772 / 1.3 = 7,665,209.23 -> 7,665,209,
    // compensations 2,299,563; in Euro 9,964,772 / 1936.27 = 5,146.384 -> 5.146,38.
    Atteso atteso(true);
    atteso.Intestazione()
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "100.000.000")
        .lavori(" - LAVORI DIRETTI          ", "100.000.000")
        .Compensi("30", "100.000.000")
        .Onorari()
        .colonne({{1, "1 - CLASSE/CATEGORIA    1/a"}, {32, "D.M. 11-giugno-1987"}})
        .lavori(" - Lavori di progetto", "100.000.000")
        .lavori(" - Lavori diretti", "100.000.000")
        .colonne({{1, " % Prog. (Tab. A) = 7,66521%"}, {33, " su  "}, {48, atteso.Colonna("100.000.000", 16)}})
        .colonne({{1, " % D.L.  (Tab. A) = 7,66521%"}, {33, " su  "}, {48, atteso.Colonna("100.000.000", 16)}})
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 7,66521% x 100.000.000 x 1,3 =", "6.477.102")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 7,66521% x 100.000.000 x 1,3 =", "3.487.670")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "6.477.102")
        .voce("Per DIREZIONE LAVORI", "3.487.670")
        .Totali("9.964.772", "5.146,38");
    EXPECT_EQ(Calcola(CasoSemplice), atteso.Byte());
}

}  // namespace
}  // namespace velto::test
