// Whole statements of worked cases. Every figure is derived by hand in the
// comments from the tariff rules: Tab. A percentages (period 5 raises the
// 1949 table by 1.15 x 1.15 x 1.2 x 1.2 = 1.9044, period 4 by 1.587), Tab. B
// rates of class 1/a (a .10 b .02 c .25 d .10 e .15 f .03 = 0.65; g .25 h 0
// i .03 l .07 = 0.35), percentages cut to the decimals of their amount
// (6 from 10,000,001 to 500,000,000 Lire, 8 above 1,000,000,000), Lire fees
// cut to the lira as soon as formed.
#include <filesystem>

#include "errore_file.h"
#include "parcella_atteso.h"
#include "parcella_pdl.h"

namespace velto::test {
namespace {

class ParcellaPDL : public ProvaParcella {
protected:
    void Prepara(bool lire) { ProvaParcella::Prepara("PDL", lire); }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaPDL); }
};

// The heading's sentence and the first banner of the statement.
const std::string kFrase = "Per le prestazioni sottoelencate relative a :";

// A case of one lotto of class 1/a with one row of period `periodo`: the
// kind `tipologia` without partial assignment; the row's five amounts
// `importi` (works, expropriations, supplementary works, expropriations in
// variant reports, directed works), complete services, the further services
// `ulteriori` (supervision, works accounting, price revision, variant
// reports); no certificate; the advances of a new case.
std::string CasoUnaRiga(const std::string& tipologia, const std::string& periodo, const std::string& importi,
                        const std::string& ulteriori = "\"N\",\"N\",\"N\",\"N\"") {
    return "\"" + tipologia + "\",\"NO\",1,1\r\n1,1\r\n" + periodo + "\r\n\"NO\",\"" + periodo +
           "\"\r\n\"1\",\"a\",\"" + periodo + "\"," + importi + "\r\n\"T\",\"\"\r\n" + ulteriori + "\r\n0,0\r\n" +
           kAccontiNuovi;
}

// One lotto of class 1/a, one period of D.M. 1987 (period 5), complete
// services: works 100,000,000 and works direction 100,000,000 Lire.
const std::string kCasoSemplice = CasoUnaRiga("NORMALE", "5", "100000000,0,0,0,100000000");

// One lotto of class 1/a in period 5 (D.M. 1987) with complete design and
// works direction, compensations of CAC.CFG (30 %, coefficient 1,3): the
// statement's layout with the figures of each case.
TEST_F(ParcellaPDL, UnLottoProgettazioneEDirezioneComplete) {
    struct Caso {
        const char* cosa;
        bool lire;
        std::string file;
        const char* progetto;  // the design works, and the base of art. 13
        const char* diretti;   // the directed works
        const char* percProg;  // the Tab. A percentages
        const char* percDL;
        const char* onorarioProg;
        const char* onorarioDL;
        const char* totale;
        const char* euro;
    };
    const Caso casi[] = {
        // Bases: design 100,000,000; works direction 100,000,000 (no excess).
        // Art. 13 on 100,000,000: CAC.CFG gives 30 %, coefficient 1,3.
        // Tab. A 1/a at 100,000,000 (a point of the table): 4.025 x 1.9044 =
        // 7.66521 %.
        // Design: 100,000,000 x 7.66521 x 0.65 / 100 x 1.3 = 6,477,102.45 -> 6,477,102.
        // Works direction: 100,000,000 x 7.66521 x 0.35 / 100 x 1.3 = 3,487,670.55
        // -> 3,487,670.
        // Total 9,964,772; fees 9,964,772 / 1.3 = 7,665,209.23 -> 7,665,209,
        // compensations 2,299,563; in Euro 9,964,772 / 1936.27 = 5,146.384 -> 5.146,38.
        {"in Lire", true, kCasoSemplice, "100.000.000", "100.000.000", "7,66521", "7,66521", "6.477.102", "3.487.670",
         "9.964.772", "5.146,38"},
        // The first case converted to Euro: 100,000,000 Lire / 1936.27 =
        // 51,645.69. 51,645.69 x 1936.27 = 100,000,000.18 -> 100,000,000 Lire
        // for Tab. A (7.66521 %) and for art. 13 (30 %, coefficient 1,3; the
        // section shows the amount back in Euro, 51.645,69).
        // Design: 51,645.69 x 7.66521 x 0.65 / 100 x 1.3 = 3,345.1442 -> 3.345,14;
        // works direction: 51,645.69 x 7.66521 x 0.35 / 100 x 1.3 = 1,801.2315 ->
        // 1.801,23. Total 5.146,37: in Euro nothing is cut to a whole number and
        // there is no Euro line.
        {"in Euro", false, CasoUnaRiga("NORMALE", "5", "51645.69,0,0,0,51645.69"), "51.645,69", "51.645,69", "7,66521",
         "7,66521", "3.345,14", "1.801,23", "5.146,37", ""},
        // An interrupted assignment ("INTERROTTA"): the works-direction
        // percentage is taken on the directed works even when they fall short
        // of the design works. Works 100,000,000, directed works 40,000,000.
        // Bases: design 100,000,000; works direction 40,000,000 (a "NORMALE"
        // case would keep the larger 100,000,000). Art. 13 on 100,000,000: 30 %,
        // coefficient 1,3.
        // Tab. A 1/a, period 5: 100,000,000 7.66521 %; 40,000,000 (a point):
        //   4.83 x 1.9044 = 9.198252 %.
        // Design: 100,000,000 x 7.66521 x 0.65 / 100 x 1.3 = 6,477,102.45 -> 6,477,102.
        // Works direction: 40,000,000 x 9.198252 x 0.35 / 100 x 1.3 =
        //   1,674,081.864 -> 1,674,081.
        // Total 8,151,183; in Euro 4,209.7347 -> 4.209,73.
        {"interrotta", true, CasoUnaRiga("INTERROTTA", "5", "100000000,0,0,0,40000000"), "100.000.000", "40.000.000",
         "7,66521", "9,198252", "6.477.102", "1.674.081", "8.151.183", "4.209,73"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        CartellaTemporanea propria;
        Prepara(c.lire);
        const std::string percProg = std::string(c.percProg) + "%";
        const std::string percDL = std::string(c.percDL) + "%";
        Atteso atteso(c.lire);
        atteso.Intestazione(kFrase, kSpecifica)
            .riga("1 - CLASSE/CATEGORIA    1/a")
            .lavori(" - LAVORI DI PROGETTO", c.progetto)
            .lavori(" - LAVORI DIRETTI          ", c.diretti)
            .Compensi("30", c.progetto)
            .Onorari()
            .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 11-giugno-1987")
            .lavori(" - Lavori di progetto", c.progetto)
            .lavori(" - Lavori diretti", c.diretti)
            .su(" % Prog. (Tab. A) = " + percProg, c.progetto)
            .su(" % D.L.  (Tab. A) = " + percDL, c.diretti)
            .riga("PROGETTAZIONE :  prestazioni complete")
            .voce(" 0,65 x " + percProg + " x " + c.progetto + " x 1,3 =", c.onorarioProg)
            .riga("DIREZIONE LAVORI : prestazioni complete")
            .voce(" 0,35 x " + percDL + " x " + c.diretti + " x 1,3 =", c.onorarioDL)
            .Riepilogo()
            .voce("Per PROGETTAZIONE   ", c.onorarioProg)
            .voce("Per DIREZIONE LAVORI", c.onorarioDL)
            .Totali(c.totale, c.euro);
        EXPECT_EQ(Calcola(c.file), atteso.Byte());
    }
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
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "40.000.000")
        .lavori(" - LAVORI DIRETTI          ", "40.000.000")
        .Compensi("30", "40.000.000")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 13-aprile-1976")
        .lavori(" - Lavori di progetto", "40.000.000")
        .lavori(" - Lavori diretti", "40.000.000")
        .su(" % Prog. (Tab. A) = 6,387675%", "40.000.000")
        .su(" % D.L.  (Tab. A) = 6,387675%", "40.000.000")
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
        .SezioneTotali()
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

// Two lotti. Lotto 1, class 1/a, has a period 4 (works 3,000,000,000,
// works direction 1,000,000,000) and a period 5 (works 4,000,000,000,
// works direction 6,000,000,000): both its bases are 7,000,000,000, above the
// 5,000,000,000 limit, so its period-5 row splits. Lotto 2, class 3/b,
// period 5, works 50,000,000. Partial assignment asked.
TEST_F(ParcellaPDL, DueLottiOltreIlLimiteDiCinqueMiliardi) {
    Prepara(true);
    // Art. 13 on 3,000,000,000 + 4,000,000,000 + 50,000,000 = 7,050,000,000
    // (above the directed 7,000,000,000): 30 %, coefficient 1,3.
    // Percentages, 8 decimals above 1,000,000,000:
    //   above 5,000,000,000 the table's last point without the 1987 raise:
    //   1/a 1.6905 x 1.587 = 2.6828235 % (period 4 as period 5);
    //   period 5 at 5,000,000,000: 1.6905 x 1.9044 = 3.2193882 %;
    //   3/b period 5 at 50,000,000 (a point): 6.923 x 1.9044 = 13.1841612 ->
    //   13.184161 % (6 decimals).
    // Row 1 (period 4, no split), surcharge base the whole 1,000,000,000
    // (the first period's works 3,000,000,000 exceed it):
    //   design 3,000,000,000 x 2.6828235 x 0.65 / 100 x 1.3 = 68,009,575.725;
    //   surcharge 0.25 x 0.65 x 2.6828235 x 3,000,000,000 / 100 x 1.3 = 17,002,393.93;
    //   works direction 1,000,000,000 x 2.6828235 x 0.35 / 100 x 1.3 = 12,206,846.925;
    //   surcharge 0.25 x 0.35 x 2.6828235 x 1,000,000,000 / 100 x 1.3 = 3,051,711.73.
    // Row 2 (period 5, split):
    //   design 4,000,000,000, below the limit: after row 1's 3,000,000,000 the
    //   lotto has 2,000,000,000 left below it, so 2,000,000,000 at 3.2193882 %
    //   (54,407,660.58) and 2,000,000,000 at 2.6828235 % (45,339,717.15);
    //   surcharges 13,601,915.145 and 11,334,929.29. (Split as a row of at
    //   least the limit it would give 5,000,000,000 and -1,000,000,000.)
    //   works direction 6,000,000,000 after 1,000,000,000: 4,000,000,000 at
    //   3.2193882 % x 0.35 x 1.3 = 58,592,865.24 and 2,000,000,000 at
    //   2.6828235 % = 24,413,693.85;
    //   surcharge base: the first period's works 3,000,000,000 less the
    //   1,000,000,000 already directed = 2,000,000,000, all below the limit:
    //   0.25 x 0.35 x 3.2193882 x 2,000,000,000 / 100 x 1.3 = 7,324,108.155;
    //   no second line.
    // Row 3: design 50,000,000 x 13.184161 x 0.65 / 100 x 1.3 = 5,570,308.02;
    //   surcharge 0.25 x 0.65 x 13.184161 x 50,000,000 / 100 x 1.3 = 1,392,577.005.
    // Design 216,659,074, works direction 105,589,223, total 322,248,297;
    // fees / 1.3 = 247,883,305.38 -> 247,883,305; in Euro 166,427.36.
    const std::string caso =
        "\"NORMALE\",\"SI\",2,3\r\n"
        "2,2\r\n"
        "1,3\r\n"
        "4\r\n"
        "5\r\n"
        "5\r\n"
        "\"NO\",\"5\"\r\n"
        "\"1\",\"a\",\"4\",3000000000,0,0,0,1000000000\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"N\",\"N\",\"N\"\r\n"
        "0,0\r\n"
        "\"1\",\"a\",\"5\",4000000000,0,0,0,6000000000\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"N\",\"N\",\"N\"\r\n"
        "0,0\r\n"
        "\"3\",\"b\",\"5\",50000000,0,0,0,0\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"N\",\"N\",\"N\"\r\n"
        "0,0\r\n"
        "0,0,\"\",1\r\n";
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "7.000.000.000")
        .lavori(" - LAVORI DIRETTI          ", "7.000.000.000")
        .riga("2 - CLASSE/CATEGORIA    3/b")
        .lavori(" - LAVORI DI PROGETTO", "50.000.000")
        .Compensi("30", "7.050.000.000")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 29-giugno-1981")
        .lavori(" - Lavori di progetto", "3.000.000.000")
        .lavori(" - Lavori diretti", "1.000.000.000")
        .su(" % Prog. (Tab. A) = 2,6828235%", "7.000.000.000")
        .su(" % D.L.  (Tab. A) = 2,6828235%", "7.000.000.000")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 2,6828235% x 3.000.000.000 x 1,3 =", "68.009.575")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,65 x 2,6828235% x 3.000.000.000 x 1,3 =", "17.002.393")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 2,6828235% x 1.000.000.000 x 1,3 =", "12.206.846")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,35 x 2,6828235% x 1.000.000.000 x 1,3 =", "3.051.711")
        .conDecreto("2 - CLASSE/CATEGORIA    1/a", "D.M. 11-giugno-1987")
        .lavori(" - Lavori di progetto", "4.000.000.000")
        .lavori(" - Lavori diretti", "6.000.000.000")
        .su(" % Prog. (Tab. A) = 3,2193882%", "5.000.000.000")
        .su(" % Prog. (Tab. A) = 2,6828235%", "2.000.000.000")
        .su(" % D.L.  (Tab. A) = 3,2193882%", "5.000.000.000")
        .su(" % D.L.  (Tab. A) = 2,6828235%", "2.000.000.000")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 3,2193882% x 2.000.000.000 x 1,3 =", "54.407.660")
        .voce(" 0,65 x 2,6828235% x 2.000.000.000 x 1,3 =", "45.339.717")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,65 x 3,2193882% x 2.000.000.000 x 1,3 =", "13.601.915")
        .voce(" 0,25 x 0,65 x 2,6828235% x 2.000.000.000 x 1,3 =", "11.334.929")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 3,2193882% x 4.000.000.000 x 1,3 =", "58.592.865")
        .voce(" 0,35 x 2,6828235% x 2.000.000.000 x 1,3 =", "24.413.693")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,35 x 3,2193882% x 2.000.000.000 x 1,3 =", "7.324.108")
        .conDecreto("3 - CLASSE/CATEGORIA    3/b", "D.M. 11-giugno-1987")
        .lavori(" - Lavori di progetto", "50.000.000")
        .su(" % Prog. (Tab. A) = 13,184161%", "50.000.000")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 13,184161% x 50.000.000 x 1,3 =", "5.570.308")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,65 x 13,184161% x 50.000.000 x 1,3 =", "1.392.577")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "216.659.074")
        .voce("Per DIREZIONE LAVORI", "105.589.223")
        .Totali("322.248.297", "166.427,36");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

// One lotto of class 1/a with three periods, every one under works
// accounting: period 5 (works 60,000,000, works direction 40,000,000,
// supervision, Tab. E coefficient 1.00), period 4 (works direction
// 30,000,000, supervision, 1.20), period 5 (works direction 30,000,000,
// 1.00, price revision). Agreed compensations of 25 %, none on supervision.
TEST_F(ParcellaPDL, SorveglianzaMisureEContabilitaRevisionePrezzi) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    Gen.PercCompensiAssegnata = 25;
    Gen.CompensiSuSorveglianza = "NO";
    // Bases: directed works 100,000,000 exceed the design works 60,000,000
    // and there are no supplementary works: excess 40,000,000, both bases
    // 100,000,000; the excess goes into the design amount of row 1:
    // 100,000,000. Art. 13 on 100,000,000: 25 %, coefficient 1.25, text
    // " x " and the signed form " 1.25".
    // Tab. A 1/a at 100,000,000: period 5 7.66521 %, period 4 4.025 x 1.587 =
    // 6.387675 %.
    // Row 1: design 100,000,000 x 7.66521 x 0.65 / 100 x 1.25 = 6,227,983.125;
    //   works direction 40,000,000 x 7.66521 x 0.35 / 100 x 1.25 = 1,341,411.75;
    //   supervision 0.5 x 0.25 x 40,000,000 x 7.66521 / 100 = 383,260.5.
    // Row 2: works direction 30,000,000 x 6.387675 x 0.35 / 100 x 1.25 =
    //   838,382.34; supervision 0.5 x 0.25 x 30,000,000 x 6.387675 / 100 = 239,537.81.
    // Row 3: works direction 30,000,000 x 7.66521 x 0.35 / 100 x 1.25 = 1,006,058.81.
    // Tab. E: records (5, 1.00, 40,000,000), (4, 1.20, 30,000,000),
    //   (5, 1.00, 30,000,000) sort to period 4 first and merge to
    //   (4, 1.20, 30,000,000), (5, 1.00, 70,000,000). Percentages cut to 5
    //   decimals: period 4 0.966 x 1.587 = 1.53304, 0.8855 x 1.587 = 1.40528,
    //   0.805 x 1.587 = 1.27753; period 5 0.805 x 1.9044 = 1.53304, 0.644 x
    //   1.9044 = 1.22643.
    //   5,000,000 x 1.2 x 1.53304 % = 91,982.4; 15,000,000 x 1.2 x 1.40528 % =
    //   252,950.4; 10,000,000 x 1.2 x 1.27753 % = 153,303.6; then to 100,000,000:
    //   20,000,000 x 1.53304 % = 306,608 and 50,000,000 x 1.22643 % = 613,215.
    //   Total 1,418,058, x 1.25 = 1,772,572.5 -> 1,772,572.
    // Price revision (last row): 0.2 x 0.75 x 1,772,572 = 265,885.8 -> 265,885.
    // Summary: design 6,227,983; works direction 1,341,411 + 838,382 +
    // 1,006,058 = 3,185,851; supervision 383,260 + 239,537 = 622,797; total
    // 12,075,088. Supervision carries no compensations: fees (12,075,088 -
    // 622,797) / 1.25 + 622,797 = 9,784,629.8 -> 9,784,629, compensations
    // 2,290,459; the agreed reduction of 10 % on them is 229,045.9 -> 229,045;
    // due 11,846,043, in Euro 6,117.970 -> 6.117,97.
    const std::string caso =
        "\"NORMALE\",\"NO\",1,3\r\n"
        "3,3\r\n"
        "5\r\n"
        "4\r\n"
        "5\r\n"
        "\"NO\",\"5\"\r\n"
        "\"1\",\"a\",\"5\",60000000,0,0,0,40000000\r\n"
        "\"T\",\"\"\r\n"
        "\"S\",\"S\",\"N\",\"N\"\r\n"
        "1,0\r\n"
        "\"1\",\"a\",\"4\",0,0,0,0,30000000\r\n"
        "\"T\",\"\"\r\n"
        "\"S\",\"S\",\"N\",\"N\"\r\n"
        "1.2,0\r\n"
        "\"1\",\"a\",\"5\",0,0,0,0,30000000\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"S\",\"S\",\"N\"\r\n"
        "1,0\r\n"
        "10,0,\"CONCORDATA\",3\r\n";
    Atteso atteso(true);
    const auto tabE = [](const char* perc, const char* coeff, const char* parte, const char* onorario) {
        const auto destra = [](const std::string& t) { return std::string(15 - t.size(), ' ') + t; };
        return std::string("\n ") + perc + "% x " + coeff + " x " + destra(parte) + " = " + destra(onorario);
    };
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "60.000.000")
        .lavori(" - LAVORI DIRETTI          ", "100.000.000")
        .Compensi("Percentuale :  25%")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 11-giugno-1987")
        .lavori(" - Lavori di progetto", "60.000.000")
        .lavori(" - Lavori diretti", "40.000.000")
        .su(" % Prog. (Tab. A) = 7,66521%", "100.000.000")
        .su(" % D.L.  (Tab. A) = 7,66521%", "100.000.000")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 7,66521% x 100.000.000 x  1.25 =", "6.227.983")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 7,66521% x 40.000.000 x  1.25 =", "1.341.411")
        .riga("SORVEGLIANZA ( art. 17 )")
        .voce(" 0,50 x 0,25 x 7,66521% x 40.000.000 =", "383.260")
        .conDecreto("2 - CLASSE/CATEGORIA    1/a", "D.M. 29-giugno-1981")
        .lavori(" - Lavori diretti", "30.000.000")
        .su(" % D.L.  (Tab. A) = 6,387675%", "100.000.000")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 6,387675% x 30.000.000 x  1.25 =", "838.382")
        .riga("SORVEGLIANZA ( art. 17 )")
        .voce(" 0,50 x 0,25 x 6,387675% x 30.000.000 =", "239.537")
        .conDecreto("3 - CLASSE/CATEGORIA    1/a", "D.M. 11-giugno-1987")
        .lavori(" - Lavori diretti", "30.000.000")
        .su(" % D.L.  (Tab. A) = 7,66521%", "100.000.000")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 7,66521% x 30.000.000 x  1.25 =", "1.006.058")
        .testo("MISURE E CONTABILITÀ LAVORI ( tab. E )" + tabE("1,53304", "1,20", "5.000.000", "91.982") +
               tabE("1,40528", "1,20", "15.000.000", "252.950") + tabE("1,27753", "1,20", "10.000.000", "153.303") +
               tabE("1,53304", "1,00", "20.000.000", "306.608") + tabE("1,22643", "1,00", "50.000.000", "613.215") +
               "\r\n")
        .colonne({{23, "------------------------------ "}})
        .colonne({{10, "Totali  "}, {20, "    100.000.000"}, {38, "      1.418.058"}})
        .voce(" 1.418.058 x  1.25 =", "1.772.572")
        .riga("CALCOLO COMPENSO REVISIONALE")
        .voce(" 0,20 x 0,75 x 1.772.572 =", "265.885")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "6.227.983")
        .voce("Per DIREZIONE LAVORI", "3.185.851")
        .voce("Per SORVEGLIANZA", "622.797")
        .voce("Per MISURE E CONTABILITÀ", "1.772.572")
        .voce("Per REVISIONE PREZZI", "265.885")
        .SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "12.075.088")
        .colonne({{3, "Riduzione concordata del 10 % sui Compensi"}, {56, atteso.Colonna("229.045", 14)}})
        .voce("TOTALE RIDOTTO", "11.846.043")
        .Competenze("11.846.043", "6.117,97");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
    EXPECT_FALSE(std::filesystem::exists("contemp"));
}

// One lotto of class 1/a in period 4: works 80,000,000, supplementary works
// 10,000,000, expropriations in variant reports 2,000,000, works direction
// 92,345,000; two variant reports; certificate of regular execution.
// Agreed compensations of 0 %: coefficient 1, no text, no section.
TEST_F(ParcellaPDL, PerizieDiVarianteECertificato) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    // Bases: design 80,000,000; works direction 80,000,000 + 10,000,000 =
    // 90,000,000, raised to the directed 92,345,000 (supplementary works:
    // no excess).
    // Tab. A 1/a, period 4 (x 1.587): 50,000,000 4.669 -> 7.409703 and
    // 100,000,000 4.025 -> 6.387675, difference 1.022028;
    //   80,000,000: 7.409703 - 1.022028 x 0.6 = 6.7964862 -> 6.796486 %;
    //   92,345,000: 7.409703 - 1.022028 x 0.8469 = 6.54414749 -> 6.544147 %.
    // Design: 80,000,000 x 6.796486 x 0.65 / 100 = 3,534,172.72.
    // Report 1, variant and supplementary: supplementary 10,000,000 +
    //   expropriations 2,000,000 = 12,000,000, varied 20,000,000 on services
    //   a+c (0.10 + 0.25 = 0.35); Tab. A at 32,000,000 between 30,000,000
    //   (5.0715 -> 8.0484705) and 40,000,000 (4.83 -> 7.66521):
    //   8.0484705 - 0.3832605 x 0.2 = 7.9718184 -> 7.971818 %;
    //   0.75 x 12,000,000 x 7.971818 x 0.65 / 100 = 466,351.353;
    //   0.75 x 20,000,000 x 7.971818 x 0.35 / 100 = 418,520.445.
    // Report 2, settlement: varied 5,000,000, complete (0.65); Tab. A at
    //   5,000,000 (a point): 6.923 x 1.587 = 10.986801 -> 10.9868 % (5
    //   decimals up to 10,000,000); 0.75 x 5,000,000 x 10.9868 x 0.65 / 100 =
    //   267,803.25.
    // Works direction: 92,345,000 x 6.544147 x 0.35 / 100 = 2,115,117.39.
    // Certificate, Tab. C at 92,345,000 between 90,000,000 (0.1932) and
    //   100,000,000 (0.18515): 0.1932 - 0.00805 x 0.2345 = 0.191312275, x
    //   1.587 (highest period 4) = 0.3036125804 -> 0.303612 %;
    //   0.303612 x 92,345,000 x 1 = 28,037,050.14 -> 28,037,050, / 100 =
    //   280,370.5 -> 280,370.
    // Design 3,534,172 + 466,351 + 418,520 + 267,803 = 4,686,846; total
    // 4,686,846 + 2,115,117 + 280,370 = 7,082,333; in Euro 3,657.716 -> 3.657,72.
    const std::string caso =
        "\"NORMALE\",\"NO\",1,1\r\n"
        "1,1\r\n"
        "4\r\n"
        "\"SI\",\"4\"\r\n"
        "\"1\",\"a\",\"4\",80000000,0,10000000,2000000,92345000\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"N\",\"N\",\"S\"\r\n"
        "0,2\r\n"
        "10000000,20000000,2000000,\"1 - di variante e suppletiva\",\"P\",\"a+c\"\r\n"
        "0,5000000,0,\"2 - di assestamento\",\"T\",\"\"\r\n"
        "0,0,\"\",1\r\n";
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "80.000.000")
        .lavori(" - LAVORI SUPPLETIVI", "10.000.000")
        .lavori(" - ESPROPRI IN PERIZIA", "2.000.000")
        .lavori(" - LAVORI DIRETTI          ", "92.345.000")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 29-giugno-1981")
        .lavori(" - Lavori di progetto", "80.000.000")
        .lavori(" - Lavori suppletivi", "10.000.000")
        .lavori(" - Espropri in perizia", "2.000.000")
        .lavori(" - Lavori diretti", "92.345.000")
        .su(" % Prog. (Tab. A) = 6,796486%", "80.000.000")
        .su(" % D.L.  (Tab. A) = 6,544147%", "92.345.000")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 6,796486% x 80.000.000 =", "3.534.172")
        .riga("PERIZIA DI VARIANTE")
        .colonne({{2, "per lavori suppletivi : prestazioni complete"}})
        .voce(" 0,75 x 0,65 x 7,971818% x 12.000.000 =", "466.351")
        .colonne({{2, "per lavori variati : prestazioni a+c"}})
        .voce(" 0,75 x 0,35 x 7,971818% x 20.000.000 =", "418.520")
        .riga("PERIZIA DI ASSESTAMENTO")
        .colonne({{2, "per lavori variati : prestazioni complete"}})
        .voce(" 0,75 x 0,65 x 10,9868% x 5.000.000 =", "267.803")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 6,544147% x 92.345.000 =", "2.115.117")
        .riga("CERTIFICATO REGOLARE ESECUZIONE  ( tab. C )")
        .voce(" 0,303612% x 92.345.000", "280.370")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "4.686.846")
        .voce("Per DIREZIONE LAVORI", "2.115.117")
        .voce("Per CERTIFICATO REGOLARE ESECUZIONE", "280.370")
        .Totali("7.082.333", "3.657,72");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

// The same lotto in Euro with works accounting (coefficient 1.00), price
// revision and the certificate of regular execution.
TEST_F(ParcellaPDL, InEuroMisurePrezziECertificato) {
    Prepara(false);
    // Design 3.345,14 and works direction 1.801,23 as above.
    // Tab. E, one record (5, 1.00, 51,645.69), which reaches the Euro limit
    // 51,645.69 of bracket 4 exactly: four full brackets and no rest;
    // percentages of period 5 cut to 5 decimals, fees cut to the cent:
    //   2,582.28 at 0.966 x 1.9044 = 1.83965 %: 47.5049 -> 47,50;
    //   7,746.86 at 0.8855 x 1.9044 = 1.68634 %: 130.6384 -> 130,63;
    //   15,493.70 at 0.805 x 1.9044 = 1.53304 %: 237.5246 -> 237,52;
    //   25,822.85 at 0.644 x 1.9044 = 1.22643 %: 316.6992 -> 316,69;
    //   total 732,34, x 1.3 = 952.042 -> 952,04 (not cut to a whole Euro).
    // Price revision: 0.2 x 0.75 x 952.04 = 142.806 -> 142,80.
    // Certificate: Tab. C on 51,645.69 Euro = 100,000,000 Lire (a point):
    //   0.18515 x 1.9044 (highest period 5) = 0.35259966, with the decimals
    //   of the Euro amount (below 100,000: 3) 0.352 %;
    //   0.352 x 51,645.69 x 1.3 / 100 = 236.3307 -> 236,33.
    // Total 3,345.14 + 1,801.23 + 952.04 + 142.80 + 236.33 = 6.477,54.
    const std::string caso =
        "\"NORMALE\",\"NO\",1,1\r\n"
        "1,1\r\n"
        "5\r\n"
        "\"SI\",\"5\"\r\n"
        "\"1\",\"a\",\"5\",51645.69,0,0,0,51645.69\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"S\",\"S\",\"N\"\r\n"
        "1,0\r\n"
        "0,0,\"\",1\r\n";
    Atteso atteso(false);
    const std::string E = atteso.Colonna("51.645,69", 16);
    const auto tabE = [](const char* perc, const char* parte, const char* onorario) {
        const auto destra = [](const std::string& t) { return std::string(15 - t.size(), ' ') + t; };
        return std::string("\n") + perc + "% x 1,00 x " + destra(parte) + " = " + destra(onorario);
    };
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "51.645,69")
        .lavori(" - LAVORI DIRETTI          ", "51.645,69")
        .Compensi("30", "51.645,69")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 11-giugno-1987")
        .lavori(" - Lavori di progetto", "51.645,69")
        .lavori(" - Lavori diretti", "51.645,69")
        .su(" % Prog. (Tab. A) = 7,66521%", "51.645,69")
        .su(" % D.L.  (Tab. A) = 7,66521%", "51.645,69")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 7,66521% x 51.645,69 x 1,3 =", "3.345,14")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 7,66521% x 51.645,69 x 1,3 =", "1.801,23")
        .testo("MISURE E CONTABILITÀ LAVORI ( tab. E )" + tabE("1,83965", "2.582,28", "47,50") +
               tabE("1,68634", "7.746,86", "130,63") + tabE("1,53304", "15.493,70", "237,52") +
               tabE("1,22643", "25.822,85", "316,69") + "\r\n")
        .colonne({{23, "------------------------------ "}})
        .colonne({{10, "Totali  "}, {20, "      51.645,69"}, {38, "         732,34"}})
        .voce(" 732,34 x 1,3 =", "952,04")
        .riga("CALCOLO COMPENSO REVISIONALE")
        .voce(" 0,20 x 0,75 x 952,04 =", "142,80")
        .riga("CERTIFICATO REGOLARE ESECUZIONE  ( tab. C )")
        .voce(" 0,352% x 51.645,69 x 1,3", "236,33")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "3.345,14")
        .voce("Per DIREZIONE LAVORI", "1.801,23")
        .voce("Per MISURE E CONTABILITÀ", "952,04")
        .voce("Per REVISIONE PREZZI", "142,80")
        .voce("Per CERTIFICATO REGOLARE ESECUZIONE", "236,33")
        .Totali("6.477,54");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
    EXPECT_FALSE(std::filesystem::exists("contemp"));
}

// The art. 13 criteria on one design of class 1/a in period 1 (D.M. 1965),
// works 41,000,000 Lire: Tab. A between 40,000,000 (4.83) and 50,000,000
// (4.669): 4.83 - 0.161 x 0.1 = 4.8139 %; design before the coefficient
// 41,000,000 x 4.8139 x 0.65 / 100 = 1,282,904.35.
TEST_F(ParcellaPDL, CriteriDeiCompensiAccessori) {
    struct Criterio {
        const char* nome;
        double percentuale;   // agreed
        const char* cac;      // CAC.CFG, when it matters
        std::string sezione;  // the percentage line; "su" lines carry the works amount
        const char* testoCoeff;
        const char* onorario;
        const char* euro;
    };
    const std::string su = "Percentuale : ";
    const Criterio criteri[] = {
        // Table of two rows: 40 % at 10,000,000, 20 % at 90,000,000; at
        // 41,000,000: 40 - 20 x 31/80 = 32.25 %, coefficient 1.3225;
        // 1,282,904.35 x 1.3225 = 1,696,641.003; in Euro 876.236 -> 876,24.
        {"CALCOLATA", 0, "2,\"tabella\"\r\n10000000,40,\"a\"\r\n90000000,20,\"b\"\r\n", su + "32,25% su ", " x 1,3225",
         "1.696.641", "876,24"},
        // Up to 50,000,000 Lire 30 %: 1,282,904.35 x 1.3 = 1,667,775.655;
        // in Euro 861.334 -> 861,33.
        {"NUOVA TARIFFA", 0, nullptr, su + "30% su ", " x 1,3", "1.667.775", "861,33"},
        // Agreed 12.5 %, written in the signed form: 1,282,904.35 x 1.125 =
        // 1,443,267.39; in Euro 745.387 -> 745,39.
        {"ASSEGNATA", 12.5, nullptr, su + " 12.5%", " x  1.125", "1.443.267", "745,39"},
        // Regional rule, tester within 100 km, up to 1,500,000,000 Lire: 60 %:
        // 1,282,904.35 x 1.6 = 2,052,646.96; in Euro 1,060.096 -> 1.060,10.
        {"CALABRIA", 0, nullptr, su + " 60%", " x  1.6", "2.052.646", "1.060,10"},
    };
    const std::string caso = CasoUnaRiga("NORMALE", "1", "41000000,0,0,0,0");
    for (const Criterio& c : criteri) {
        CartellaTemporanea propria;
        Prepara(true);
        Gen.CriterioCompensi = c.nome;
        Gen.PercCompensiAssegnata = c.percentuale;
        if (c.cac)
            ScriviByte("CAC.CFG", c.cac);
        Atteso atteso(true);
        atteso.Intestazione(kFrase, kSpecifica)
            .riga("1 - CLASSE/CATEGORIA    1/a")
            .lavori(" - LAVORI DI PROGETTO", "41.000.000");
        atteso.riga("=============== COMPENSI ACCESSORI CONGLOBATI (art. 13) ================");
        if (c.sezione.ends_with("su "))
            atteso.lavori(c.sezione, "41.000.000", 1);
        else
            atteso.riga(c.sezione);
        atteso.Onorari()
            .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 25-febbraio-1965")
            .lavori(" - Lavori di progetto", "41.000.000")
            .su(" % Prog. (Tab. A) = 4,8139%", "41.000.000")
            .riga("PROGETTAZIONE :  prestazioni complete")
            .voce(std::string(" 0,65 x 4,8139% x 41.000.000") + c.testoCoeff + " =", c.onorario)
            .Riepilogo()
            .voce("Per PROGETTAZIONE   ", c.onorario)
            .Totali(c.onorario, c.euro);
        EXPECT_EQ(Calcola(caso), atteso.Byte()) << c.nome;
    }
}

// Without works the coefficient is 0: no section, every fee 0, and the
// totals divide nothing. Works direction of 2 Lire is no directed works
// (not above 2) and prints no amount line in its row (not above 3).
TEST_F(ParcellaPDL, SenzaImportoDeiLavoriIlCoefficienteNulloNonDivide) {
    Prepara(true);
    const std::string caso = CasoUnaRiga("NORMALE", "1", "0,0,0,0,2");
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DIRETTI          ", "2")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 25-febbraio-1965")
        .su(" % D.L.  (Tab. A) = 0 %", "0")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 0 % x 2 =", "0")
        .Riepilogo()
        .Totali("0", "0");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

// A final account ("CONSUNTIVA") whose design works are negative (left out
// of the fee): works -30,000,000, works direction 25,500,000, class 1/a,
// period 1; price revision asked on a row without works accounting.
TEST_F(ParcellaPDL, ConsuntivaConLavoriEsclusi) {
    Prepara(true);
    // The works count by their size in the bases (30,000,000) and in art. 13
    // (30,000,000 against 25,500,000 directed): 30 %, coefficient 1,3.
    // A final account takes the directed works as works-direction base:
    // 25,500,000, between 20,000,000 (5.2325) and 30,000,000 (5.0715):
    // 5.2325 - 0.161 x 0.55 = 5.14395 %.
    // No design (works not above 0); works direction 25,500,000 x 5.14395 x
    // 0.35 / 100 x 1.3 = 596,826.79875 -> 596,826; in Euro 308.233 -> 308,23.
    // No works accounting, so no price revision.
    const std::string caso = CasoUnaRiga("CONSUNTIVA", "1", "-30000000,0,0,0,25500000", "\"N\",\"N\",\"S\",\"N\"");
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI PROGETTO ORIGINARIO", "30.000.000")
        .lavori(" - IMPORTO CONSUNTIVO LORDO", "25.500.000")
        .Compensi("30", "30.000.000")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 25-febbraio-1965")
        .lavori(" - Importo consuntivo lordo", "25.500.000")
        .su(" % D.L.  (Tab. A) = 5,14395%", "25.500.000")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 5,14395% x 25.500.000 x 1,3 =", "596.826")
        .Riepilogo()
        .voce("Per DIREZIONE LAVORI", "596.826")
        .Totali("596.826", "308,23");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

// Euro, class 1/a, period 5, design only: works 3,000,000.00, above the
// limit 5,000,000,000 Lire / 1936.27 = 2,582,284.50. Agreed compensations
// of 0 %: coefficient 1, no text.
TEST_F(ParcellaPDL, OltreIlLimiteInEuro) {
    Prepara(false);
    Gen.CriterioCompensi = "ASSEGNATA";
    // The first percentage from 5,000,000,000 Lire: 3.2193882 %; the second
    // from 3,000,000.00 x 1936.27 = 5,808,810,000 Lire: 2.6828235 %.
    // Two parts: 2.582.284,50 and 3,000,000.00 - 2,582,284.50 = 417.715,50,
    // padded to the same length.
    // 2,582,284.50 x 3.2193882 x 0.65 / 100 = 54,036.9456 -> 54.036,94;
    // 417,715.50 x 2.6828235 x 0.65 / 100 = 7,284.2702 -> 7.284,27;
    // total 61.321,21.
    const std::string caso = CasoUnaRiga("NORMALE", "5", "3000000,0,0,0,0");
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "3.000.000,00")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 11-giugno-1987")
        .lavori(" - Lavori di progetto", "3.000.000,00")
        .su(" % Prog. (Tab. A) = 3,2193882%", "2.582.284,50")
        .su(" % Prog. (Tab. A) = 2,6828235%", "417.715,50")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 3,2193882% x 2.582.284,50 =", "54.036,94")
        .voce(" 0,65 x 2,6828235% x   417.715,50 =", "7.284,27")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "61.321,21")
        .Totali("61.321,21");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

// Separate percentages ("SCISSA"): one lotto of class 1/a, period 5, works
// 100,000,000 with expropriations 20,000,000, directed works 150,000,000.
TEST_F(ParcellaPDL, ScissaSenzaEccedenzaEConEspropri) {
    Prepara(true);
    // Bases: design |100,000,000| + 20,000,000 = 120,000,000; works direction
    // the directed works 150,000,000. Directed works above the design works
    // add no excess here (a "NORMALE" case would raise the design amount to
    // 170,000,000). Art. 13 on the directed 150,000,000 (above 100,000,000):
    // 30 %, coefficient 1,3.
    // Tab. A 1/a, period 5 (x 1.9044), 6 decimals:
    //   120,000,000 between 100,000,000 (4.025) and 150,000,000 (3.542):
    //   (4.025 - 0.483 x 0.4) x 1.9044 = 3.8318 x 1.9044 = 7.29727992 -> 7.297279 %;
    //   150,000,000 (a point): 3.542 x 1.9044 = 6.7453848 -> 6.745384 %.
    // Design on works + expropriations 120,000,000:
    //   120,000,000 x 7.297279 x 0.65 / 100 x 1.3 = 7,399,440.906 -> 7,399,440.
    // Works direction: 150,000,000 x 6.745384 x 0.35 / 100 x 1.3 =
    //   4,603,724.58 -> 4,603,724.
    // Total 12,003,164; in Euro 12,003,164 / 1936.27 = 6,199.1168 -> 6.199,12.
    const std::string caso = CasoUnaRiga("SCISSA", "5", "100000000,20000000,0,0,150000000");
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "100.000.000")
        .lavori(" - ESPROPRIAZIONI", "20.000.000")
        .lavori(" - LAVORI DIRETTI          ", "150.000.000")
        .Compensi("30", "150.000.000")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 11-giugno-1987")
        .lavori(" - Lavori di progetto", "100.000.000")
        .lavori(" - Espropriazioni", "20.000.000")
        .lavori(" - Lavori diretti", "150.000.000")
        .su(" % Prog. (Tab. A) = 7,297279%", "120.000.000")
        .su(" % D.L.  (Tab. A) = 6,745384%", "150.000.000")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 7,297279% x 120.000.000 x 1,3 =", "7.399.440")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 6,745384% x 150.000.000 x 1,3 =", "4.603.724")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "7.399.440")
        .voce("Per DIREZIONE LAVORI", "4.603.724")
        .Totali("12.003.164", "6.199,12");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

// Variant reports across the 5,000,000,000 Lire limit. One lotto of class
// 1/a, period 5: works 1,900,000,000, supplementary works 9,000,000,000 (the
// two reports' 3,000,000,000 and 6,000,000,000), directed works
// 4,900,000,000. Report 1: supplementary 3,000,000,000 and varied
// 4,000,000,000 on services a+c; report 2 (settlement): supplementary
// 6,000,000,000 and varied 1,000,000,000, complete. Agreed compensations of
// 0 %: coefficient 1, no text, no section.
TEST_F(ParcellaPDL, PerizieOltreIlLimiteDiCinqueMiliardi) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    // Bases: design 1,900,000,000, below the limit (no design split); works
    // direction 1,900,000,000 + 9,000,000,000 = 10,900,000,000 (the directed
    // 4,900,000,000 are less), above it: the works direction splits.
    // Tab. A 1/a, 8 decimals above 1,000,000,000:
    //   1,900,000,000 between 1,500,000,000 (2.11715) and 2,000,000,000
    //   (2.0125): (2.11715 - 0.10465 x 0.8) x 1.9044 = 2.03343 x 1.9044 =
    //   3.872464092 -> 3.87246409 %;
    //   5,000,000,000: 1.6905 x 1.9044 = 3.2193882 %;
    //   above it (10,900,000,000 and the reports' 7,000,000,000): 1.6905 x
    //   1.587 = 2.6828235 %.
    // Design: 1,900,000,000 x 3.87246409 x 0.65 / 100 = 47,824,931.51 -> 47,824,931.
    // Report 1, 7,000,000,000 in all: the supplementary 3,000,000,000 stay
    //   below the limit at the first percentage (rates a..f 0.65):
    //   0.75 x 3,000,000,000 x 3.2193882 x 0.65 / 100 = 47,083,552.425;
    //   the varied works (a + c = 0.35) fill the 2,000,000,000 left below the
    //   limit and put the other 2,000,000,000 above it:
    //   0.75 x 2,000,000,000 x 3.2193882 x 0.35 / 100 = 16,901,788.05;
    //   0.75 x 2,000,000,000 x 2.6828235 x 0.35 / 100 = 14,084,823.375.
    // Report 2, 7,000,000,000: the supplementary works cross the limit,
    //   5,000,000,000 at the first percentage and 1,000,000,000 at the second
    //   (amount texts not aligned):
    //   0.75 x 5,000,000,000 x 3.2193882 x 0.65 / 100 = 78,472,587.375;
    //   0.75 x 1,000,000,000 x 2.6828235 x 0.65 / 100 = 13,078,764.5625;
    //   the varied works lie wholly above it, complete services (0.65):
    //   0.75 x 1,000,000,000 x 2.6828235 x 0.65 / 100 = 13,078,764.5625.
    // Works direction: the lotto's earlier rows hold nothing and
    //   4,900,000,000 stay below the limit: one line at the first percentage,
    //   4,900,000,000 x 3.2193882 x 0.35 / 100 = 55,212,507.63 -> 55,212,507.
    // Design 47,824,931 + 47,083,552 + 16,901,788 + 14,084,823 + 78,472,587 +
    // 13,078,764 + 13,078,764 = 230,525,209; total 285,737,716; in Euro
    // 147,571.2148 -> 147.571,21.
    const std::string caso =
        "\"NORMALE\",\"NO\",1,1\r\n"
        "1,1\r\n"
        "5\r\n"
        "\"NO\",\"5\"\r\n"
        "\"1\",\"a\",\"5\",1900000000,0,9000000000,0,4900000000\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"N\",\"N\",\"S\"\r\n"
        "0,2\r\n"
        "3000000000,4000000000,0,\"1 - di variante e suppletiva\",\"P\",\"a+c\"\r\n"
        "6000000000,1000000000,0,\"2 - di assestamento\",\"T\",\"\"\r\n"
        "0,0,\"\",1\r\n";
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "1.900.000.000")
        .lavori(" - LAVORI SUPPLETIVI", "9.000.000.000")
        .lavori(" - LAVORI DIRETTI          ", "4.900.000.000")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "D.M. 11-giugno-1987")
        .lavori(" - Lavori di progetto", "1.900.000.000")
        .lavori(" - Lavori suppletivi", "9.000.000.000")
        .lavori(" - Lavori diretti", "4.900.000.000")
        .su(" % Prog. (Tab. A) = 3,87246409%", "1.900.000.000")
        .su(" % D.L.  (Tab. A) = 3,2193882%", "5.000.000.000")
        .su(" % D.L.  (Tab. A) = 2,6828235%", "5.900.000.000")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 3,87246409% x 1.900.000.000 =", "47.824.931")
        .riga("PERIZIA DI VARIANTE")
        .colonne({{2, "per lavori suppletivi : prestazioni complete"}})
        .voce(" 0,75 x 0,65 x 3,2193882% x 3.000.000.000 =", "47.083.552")
        .colonne({{2, "per lavori variati : prestazioni a+c"}})
        .voce(" 0,75 x 0,35 x 3,2193882% x 2.000.000.000 =", "16.901.788")
        .voce(" 0,75 x 0,35 x 2,6828235% x 2.000.000.000 =", "14.084.823")
        .riga("PERIZIA DI ASSESTAMENTO")
        .colonne({{2, "per lavori suppletivi : prestazioni complete"}})
        .voce(" 0,75 x 0,65 x 3,2193882% x 5.000.000.000 =", "78.472.587")
        .voce(" 0,75 x 0,65 x 2,6828235% x 1.000.000.000 =", "13.078.764")
        .colonne({{2, "per lavori variati : prestazioni complete"}})
        .voce(" 0,75 x 0,65 x 2,6828235% x 1.000.000.000 =", "13.078.764")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 3,2193882% x 4.900.000.000 =", "55.212.507")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "230.525.209")
        .voce("Per DIREZIONE LAVORI", "55.212.507")
        .Totali("285.737.716", "147.571,21");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

// The surcharge base of works direction over a lotto's periods: class 1/a,
// period 3 (D.M. 1976) three times; the first period's works 300,000,000,
// directed works 200,000,000, 150,000,000 and 50,000,000; partial assignment.
// Agreed compensations of 0 %: coefficient 1, no text, no section.
TEST_F(ParcellaPDL, BaseDellaMaggiorazioneDirezioneNeiPeriodi) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    // Bases: the directed 400,000,000 exceed the works 300,000,000 without
    // supplementary works: excess 100,000,000, both bases 400,000,000; the
    // design amount of row 1 is 300,000,000 + 100,000,000 = 400,000,000.
    // Tab. A 1/a at 400,000,000 (a point): 2.737 x 1.3225 = 3.6196825 ->
    // 3.619682 % (6 decimals).
    // Design: 400,000,000 x 3.619682 x 0.65 / 100 = 9,411,173.2 -> 9,411,173;
    //   surcharge 0.25 x 0.65 x 3.619682 x 400,000,000 / 100 = 2,352,793.3 -> 2,352,793.
    // Works direction at 0.35, the surcharge base being what the first
    // period's works leave after the directed works of the earlier rows:
    //   row 1: 200,000,000 x 3.619682 x 0.35 / 100 = 2,533,777.4 -> 2,533,777;
    //     base 200,000,000 (300,000,000 exceed the 200,000,000 directed so far):
    //     0.25 x 0.35 x 3.619682 x 200,000,000 / 100 = 633,444.35 -> 633,444;
    //   row 2: 150,000,000 -> 1,900,333.05 -> 1,900,333; base 300,000,000 -
    //     200,000,000 = 100,000,000: 316,722.175 -> 316,722;
    //   row 3: 50,000,000 -> 633,444.35 -> 633,444; base 300,000,000 -
    //     350,000,000 = -50,000,000: no surcharge and no art. 18 line.
    // Design 11,763,966, works direction 6,017,720, total 17,781,686; in Euro
    // 9,183.4744 -> 9.183,47.
    const std::string caso =
        "\"NORMALE\",\"SI\",1,3\r\n"
        "3,3\r\n"
        "3\r\n"
        "3\r\n"
        "3\r\n"
        "\"NO\",\"3\"\r\n"
        "\"1\",\"a\",\"3\",300000000,0,0,0,200000000\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"N\",\"N\",\"N\"\r\n"
        "0,0\r\n"
        "\"1\",\"a\",\"3\",0,0,0,0,150000000\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"N\",\"N\",\"N\"\r\n"
        "0,0\r\n"
        "\"1\",\"a\",\"3\",0,0,0,0,50000000\r\n"
        "\"T\",\"\"\r\n"
        "\"N\",\"N\",\"N\",\"N\"\r\n"
        "0,0\r\n"
        "0,0,\"\",1\r\n";
    Atteso atteso(true);
    const auto intestazioneRiga = [&](const char* numero) {
        atteso.colonne({{1, std::string(numero) + " - CLASSE/CATEGORIA    1/a"}, {32, "D.M. 13-aprile-1976"}});
    };
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "300.000.000")
        .lavori(" - LAVORI DIRETTI          ", "400.000.000")
        .Onorari();
    intestazioneRiga("1");
    atteso.lavori(" - Lavori di progetto", "300.000.000")
        .lavori(" - Lavori diretti", "200.000.000")
        .su(" % Prog. (Tab. A) = 3,619682%", "400.000.000")
        .su(" % D.L.  (Tab. A) = 3,619682%", "400.000.000")
        .riga("PROGETTAZIONE :  prestazioni complete")
        .voce(" 0,65 x 3,619682% x 400.000.000 =", "9.411.173")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,65 x 3,619682% x 400.000.000 =", "2.352.793")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 3,619682% x 200.000.000 =", "2.533.777")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,35 x 3,619682% x 200.000.000 =", "633.444");
    intestazioneRiga("2");
    atteso.lavori(" - Lavori diretti", "150.000.000")
        .su(" % D.L.  (Tab. A) = 3,619682%", "400.000.000")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 3,619682% x 150.000.000 =", "1.900.333")
        .riga("INCARICO PARZIALE ( art. 18 )")
        .voce(" 0,25 x 0,35 x 3,619682% x 100.000.000 =", "316.722");
    intestazioneRiga("3");
    atteso.lavori(" - Lavori diretti", "50.000.000")
        .su(" % D.L.  (Tab. A) = 3,619682%", "400.000.000")
        .riga("DIREZIONE LAVORI : prestazioni complete")
        .voce(" 0,35 x 3,619682% x 50.000.000 =", "633.444")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "11.763.966")
        .voce("Per DIREZIONE LAVORI", "6.017.720")
        .Totali("17.781.686", "9.183,47");
    EXPECT_EQ(Calcola(caso), atteso.Byte());
}

TEST_F(ParcellaPDL, UnFileDatiIlleggibileNonDaParcella) {
    Prepara(true);
    // The advances record is cut short after its first item.
    std::string caso = kCasoSemplice;
    caso.resize(caso.rfind("0,\"\",1"));
    ScriviByte(Gen.FileDati, caso);
    try {
        CalcoloParcellaPDL();
        ADD_FAILURE() << "the statement was written";
    } catch (const ErroreFile& e) {
        EXPECT_EQ(e.file(), "INP_PDL.DAP");
    }
    EXPECT_EQ(Gen.CanaleDocumento.testo(), "");
}

}  // namespace
}  // namespace velto::test
