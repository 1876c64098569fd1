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

// Partial services a+c+g+i, partial assignment, separate works-direction
// items, no compensations on the surcharge, compensations by the 2001 rule;
// a legal reduction of 20 % on the fees and advances of 500,000 Lire.
// Class 1/a, period 3 (D.M. 1976), works and works direction 40,000,000.
TEST_F(ParcellaPDL, PrestazioniParzialiIncaricoParzialeRiduzioneEAcconti) {
    Prepara(true);
    Gen.CriterioCompensi = "NUOVA TARIFFA";
    Gen.AliquoteDL = "SEPARATE";
    Gen.CompensiSuMaggiorazione = "NO";
    // Art. 13: 40,000,000 is below 50,000,000: 30 %, coefficient 1,3.
    // Tab. A 1/a at 40,000,000 (a point): 4.83 x 1.3225 = 6.387675 %.
    // Rates: design a + c = 0.10 + 0.25 = 0.35; g 0.25, i 0.03 (h is 0, l not
    // performed: no item).
    // Design: 40,000,000 x 6.387675 x 0.35 / 100 x 1.3 = 1,162,556.85 -> 1,162,556;
    //   surcharge 0.25 x 0.35 x 6.387675 x 40,000,000 / 100 = 223,568.625 -> 223,568.
    // The surcharge base is the whole amount: the first period's works
    // (40,000,000) do not fall short of it.
    // g: 40,000,000 x 6.387675 x 0.25 / 100 x 1.3 = 830,397.75 -> 830,397;
    //   surcharge 0.25 x 0.25 x ... = 159,691.875 -> 159,691.
    // i: ... x 0.03 / 100 x 1.3 = 99,647.73 -> 99,647; surcharge 19,163.025 -> 19,163.
    // Summary: design 1,162,556 + 223,568 = 1,386,124; works direction
    // 830,397 + 159,691 + 99,647 + 19,163 = 1,108,898; total 2,495,022.
    // Surcharges 402,422 carry no compensations: fees (2,495,022 - 402,422)
    // / 1.3 + 402,422 = 2,012,114.3 -> 2,012,114.
    // Reduction 20 % of the fees: 402,422.8 -> 402,422; reduced 2,092,600;
    // less 500,000: 1,592,600, in Euro 822.508 -> 822,51.
    Atteso atteso(true);
    atteso.Intestazione()
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "40.000.000")
        .lavori(" - LAVORI DIRETTI          ", "40.000.000")
        .Compensi("30", "40.000.000")
        .Onorari()
        .colonne({{1, "1 - CLASSE/CATEGORIA    1/a"}, {32, "D.M. 13-aprile-1976"}})
        .lavori(" - Lavori di progetto", "40.000.000")
        .lavori(" - Lavori diretti", "40.000.000")
        .colonne({{1, " % Prog. (Tab. A) = 6,387675%"}, {33, " su  "}, {48, atteso.Colonna("40.000.000", 16)}})
        .colonne({{1, " % D.L.  (Tab. A) = 6,387675%"}, {33, " su  "}, {48, atteso.Colonna("40.000.000", 16)}})
        .riga("PROGETTAZIONE :  prestazioni a+c")
        .voce(" 0,35 x 6,387675% x 40.000.000 x 1,3 =", "1.162.556")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,35 x 6,387675% x 40.000.000 =", "223.568")
        .riga("DIREZIONE LAVORI       :")
        .voce(" 0,25 x 6,387675% x 40.000.000 x 1,3 =", "830.397")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,25 x 6,387675% x 40.000.000 =", "159.691")
        .riga("ASSISTENZA AL COLLAUDO :")
        .voce(" 0,03 x 6,387675% x 40.000.000 x 1,3 =", "99.647")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,03 x 6,387675% x 40.000.000 =", "19.163")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "1.386.124")
        .voce("Per DIREZIONE LAVORI", "1.108.898")
        .riga("================================ TOTALI ================================")
        .voce("TOTALE (Onorari e Compensi)", "2.495.022")
        .voce("Rid. del 20% Art.4 comma 12bis L. 155/89 sugli Onorari", "402.422")
        .voce("TOTALE RIDOTTO", "2.092.600")
        .colonne({{6, "a detrarre ACCONTI"}, {56, atteso.Colonna("500.000", 14)}})
        .Competenze("1.592.600", "822,51");
    const std::string caso =
        "\"NORMALE\",\"SI\",1,1\r\n"
        "1,1\r\n"
        "3\r\n"
        "\"NO\",\"3\"\r\n"
        "\"1\",\"a\",\"3\",40000000,0,0,0,40000000\r\n"
        "\"P\",\"a+c+g+i\"\r\n"
        "\"N\",\"N\",\"N\",\"N\"\r\n"
        "0,0\r\n"
        "20,500000,\"\",2\r\n";
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

}  // namespace
}  // namespace velto::test
