// Whole statements of worked chief-engineer cases. Every figure is derived
// by hand in the comments from the tariff: Tab. A of L. 143/1949 for 1/a
// (4,025 % at 100,000,000 Lire; 1,6905 % from 5,000,000,000 up), raised by
// the decree of the period (period 4 x 1.587, period 5 x 1.9044; above
// 5,000,000,000 Lire the last raise is left out: x 1.587), cut to the
// decimals of the amount in Lire (6 up to 500,000,000, 8 up to
// 100,000,000,000); Tab. B of 1/a: a 0,10, b 0,02, c 0,25. The example
// INC.CFG recognises a, b and half of c: total rate 0,10 + 0,02 + 0,25 / 2 =
// 0,245. Fee = percentage x amount x rate / 100 x art. 13 multiplier, cut
// to the lira in Lire, to the cent as printed in Euro.
#include <filesystem>

#include "errore_file.h"
#include "parcella_atteso.h"
#include "parcella_inc.h"

namespace velto::test {
namespace {

const std::string kFrase = "per le prestazioni di Ingegnere Capo relative a :";
const std::string kInCorso = "============  ONORARI E COMPENSI : PARCELLA IN CORSO D'OPERA ===========";
const std::string kConsuntivo = "============  ONORARI E COMPENSI : PARCELLA A CONSUNTIVO     ===========";
const std::string kServizi = " Prestazioni di Tab.B riconosciute all'Ingegnere Capo : ";
const std::string kAliquota = " cui corrisponde una aliquota complessiva pari a ";
const std::string kD81 = "D.M. 29-giugno-1981";
const std::string kD87 = "D.M. 11-giugno-1987";

const std::string kTabellaEsempio =
    "\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n4,\"n\"\r\n"
    "\"a\",1,\"c\"\r\n\"b\",1,\"c\"\r\n\"c\",2,\"c\"\r\n\"h\",0,\"c\"\r\n";

class ParcellaINC : public ProvaParcella {
protected:
    // Compensations "ASSEGNATA" at `percentuale`; the example services table.
    void Prepara(bool lire, double percentuale = 0, const std::string& tabella = kTabellaEsempio) {
        ProvaParcella::Prepara("INC", lire);
        Gen.CriterioCompensi = "ASSEGNATA";
        Gen.PercCompensiAssegnata = percentuale;
        ScriviByte("INC.CFG", tabella);
    }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaINC); }
};

// "NORMALE", one lot 1/a, period 5, designed 100,000,000, executed
// 80,000,000, compensations 15 %.
TEST_F(ParcellaINC, InCorsoDOperaUnPeriodoCinque) {
    Prepara(true, 15);
    // Base: the larger sum, 100,000,000; art. 13 on it: multiplier 1,15.
    // Tab. A at 100,000,000 (a point): 4.025 x 1.9044 = 7.66521 %.
    // Fee: 7.66521 x 80,000,000 x 0.245 / 100 x 1.15 = 1,727,738.33 -> 1,727,738.
    // Fees 1,727,738 / 1.15 = 1,502,380.86 -> 1,502,380; compensations
    // 225,358. In Euro 1,727,738 / 1936.27 = 892.302 -> 892,30.
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "100.000.000", 5)
        .lavori(" - LAVORI ESEGUITI          ", "80.000.000", 5)
        .Compensi("Percentuale :  15%")
        .riga(kInCorso)
        .riga("1 - CLASSE/CATEGORIA    1/a      " + kD87)
        .lavori(" - Lavori di progetto", "100.000.000", 3)
        .lavori(" - Lavori eseguiti   ", "80.000.000", 3)
        .colonne({{1, " Percentuale (Tab.A)= 7,66521%"}, {37, "per "}, {48, atteso.Colonna("100.000.000", 16)}})
        .riga(kServizi + "a + b + (1/2)c")
        .riga(kAliquota + " ,245 ")
        .voce(" 0,245 x 7,66521% x 80.000.000 x  1.15 =", "1.727.738")
        .SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "1.727.738")
        .Competenze("1.727.738", "892,30");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",100000000,80000000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "CONSUNTIVA", one lot 1/a: 3,000,000,000 executed in period 4, then
// 4,000,000,000 in period 5; base the executed sum 7,000,000,000.
TEST_F(ParcellaINC, ConsuntivoConLaSogliaDelPeriodoCinque) {
    Prepara(true);
    // Compensations 0 %: multiplier 1, no art. 13 section, no " x" in the lines.
    // Period 4 is never split: Tab. A above 5,000,000,000: 1.6905 x 1.587 =
    // 2.6828235 %. Fee 2.6828235 x 3,000,000,000 x 0.245 / 100 = 19,718,752.725
    // -> 19,718,752.
    // Period 5 above the threshold: 5,000,000,000 (a point) at 1.6905 x 1.9044
    // = 3.2193882 %, the base at 2.6828235 %. Cumulated before it 3,000,000,000:
    // 2,000,000,000 below the threshold, 2,000,000,000 above.
    //   3.2193882 x 2,000,000,000 x 0.245 / 100 = 15,775,002.18 -> 15,775,002
    //   2.6828235 x 2,000,000,000 x 0.245 / 100 = 13,145,835.15 -> 13,145,835
    // Total 48,639,589, all fees; in Euro / 1936.27 = 25,120.251 -> 25.120,25.
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI ESEGUITI          ", "7.000.000.000", 5)
        .riga(kConsuntivo)
        .riga("1 - CLASSE/CATEGORIA    1/a      " + kD81)
        .lavori(" - Lavori eseguiti   ", "3.000.000.000", 3)
        .colonne({{1, " Percentuale (Tab.A)= 2,6828235%"}, {37, "per "}, {48, atteso.Colonna("7.000.000.000", 16)}})
        .riga(kServizi + "a + b + (1/2)c")
        .riga(kAliquota + " ,245 ")
        .voce(" 0,245 x 2,6828235% x 3.000.000.000 =", "19.718.752")
        .riga("2 - CLASSE/CATEGORIA    1/a      " + kD87)
        .lavori(" - Lavori eseguiti   ", "4.000.000.000", 3)
        // 48 characters before the column: the amount goes to a line of its own.
        .lavori(" Percentuale (Tab.A)= 3,2193882% per importo <= ", "5.000.000.000", 1)
        .lavori(" Percentuale (Tab.A)= 2,6828235% per importo > ", "5.000.000.000", 1)
        .riga(kServizi + "a + b + (1/2)c")
        .riga(kAliquota + " ,245 ")
        .voce(" 0,245 x 3,2193882% x 2.000.000.000 =", "15.775.002")
        .voce(" 0,245 x 2,6828235% x 2.000.000.000 =", "13.145.835")
        .Totali("48.639.589", "25.120,25");
    EXPECT_EQ(Calcola("\"CONSUNTIVA\",1,2\r\n2,2\r\n4\r\n5\r\n"
                      "\"1\",\"a\",\"4\",0,3000000000\r\n\"1\",\"a\",\"5\",0,4000000000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Euro, "INTERROTTA": a lot base of exactly 2.582.284,50 Euro, the threshold
// itself, is not split and takes the percentage of 5,000,000,000 Lire (back
// in Lire it is 5,000,000,009, which would lose the last raise).
TEST_F(ParcellaINC, EuroBaseUgualeAllaSoglia) {
    Prepara(false);
    // 3.2193882 % as above. Fee 3.2193882 x 2,582,284.50 x 0.245 / 100 =
    // 20,367.7718 -> 20.367,77.
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI ESEGUITI          ", "2.582.284,50", 5)
        .riga(kConsuntivo)
        .riga("1 - CLASSE/CATEGORIA    1/a      " + kD87)
        .lavori(" - Lavori eseguiti   ", "2.582.284,50", 3)
        .colonne({{1, " Percentuale (Tab.A)= 3,2193882%"}, {37, "per "}, {48, atteso.Colonna("2.582.284,50", 16)}})
        .riga(kServizi + "a + b + (1/2)c")
        .riga(kAliquota + " ,245 ")
        .voce(" 0,245 x 3,2193882% x 2.582.284,50 =", "20.367,77")
        .Totali("20.367,77");
    EXPECT_EQ(Calcola("\"INTERROTTA\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",0,2582284.5\r\n"), atteso.Byte());
}

// A lot saved with no period (older entries wrote it so) shows its amounts
// and has no fee; the lot after it is charged on its own item, class 6/b.
// The table recognises a third of c alone: Tab. B c of 6/b is 0,15, the rate
// 0,15 / 3 = 0,05. Notes 1 and 3 print trimmed, the empty ones not at all.
TEST_F(ParcellaINC, LottoSenzaPeriodiENessunaQuotaSpostata) {
    Prepara(true, 0,
            "\"Nota uno\",\"n\"\r\n\"\",\"n\"\r\n\"  Nota tre  \",\"n\"\r\n\"\",\"n\"\r\n1,\"n\"\r\n"
            "\"c\",3,\"c\"\r\n");
    // Lot 1 (1/a, no period): design 10,000,000 in the amounts section only.
    // Lot 2, 6/b, period 4, executed 100,000,000: Tab. A 6/b at 100,000,000
    // (a point) is 4,4275 %; x 1.587 = 7.0264425 -> 7,026442 % (6 decimals).
    // Fee 7.026442 x 100,000,000 x 0.05 / 100 = 351,322.1 -> 351,322;
    // in Euro 351,322 / 1936.27 = 181.443 -> 181,44.
    // Art. 13: the larger total, design 10,000,000 < executed 100,000,000.
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "10.000.000", 5)
        .riga("2 - CLASSE/CATEGORIA    6/b")
        .lavori(" - LAVORI ESEGUITI          ", "100.000.000", 5)
        .riga(kInCorso)
        .riga("Nota uno")
        .riga("Nota tre")
        // The items charged are numbered: lot 2's is the first.
        .riga("1 - CLASSE/CATEGORIA    6/b      " + kD81)
        .lavori(" - Lavori eseguiti   ", "100.000.000", 3)
        .colonne({{1, " Percentuale (Tab.A)= 7,026442%"}, {37, "per "}, {48, atteso.Colonna("100.000.000", 16)}})
        .riga(kServizi + "(1/3)c")
        .riga(kAliquota + " ,05 ")
        .voce(" 0,05 x 7,026442% x 100.000.000 =", "351.322")
        .Totali("351.322", "181,44");
    EXPECT_EQ(Calcola("\"NORMALE\",2,2\r\n0,1\r\n1,2\r\n4\r\n"
                      "\"1\",\"a\",\" \",10000000,0\r\n\"6\",\"b\",\"4\",0,100000000\r\n"),
              atteso.Byte());
}

// "NORMALE", a third of c and a label that is no letter. Lot 1, 9/a,
// period 4 executed 6,000,000,000, then period 5 executed 1,000,000,000
// after the cumulated amount passed the threshold: one line. Lot 2, 6/b,
// designed 2,000,000 and executed 0: its design line only. Lot 3, both sums
// 0: nothing at all.
TEST_F(ParcellaINC, OltreLaSogliaUnaRigaEVociSenzaEseguito) {
    Prepara(true, 0,
            "\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n2,\"n\"\r\n"
            "\"c\",3,\"c\"\r\n\"Z\",1,\"c\"\r\n");
    // Lot 1: base the larger sum, 7,000,000,000 (design 0). Rate: c of 9 is
    // 0,2, / 3 = 0.0666666.. cut to 7 decimals: 0,0666666.
    // Tab. A 9/a above 5,000,000,000: 1.2443 x 1.587 = 1.9747041 %; at
    // 5,000,000,000 (a point) 1.2443 x 1.9044 = 2.36964492 %.
    // Period 4: 1.9747041 x 6,000,000,000 x 0.0666666 / 100 = 7,898,808.50 -> 7,898,808.
    // Period 5: cumulated 6,000,000,000, at or above the threshold: all at
    // the base's percentage, 1.9747041 x 1,000,000,000 x 0.0666666 / 100 =
    // 1,316,468.08 -> 1,316,468.
    // Art. 13 on 7,000,000,000 at 0 %: multiplier 1. Total 9,215,276; in Euro
    // / 1936.27 = 4,759.29.
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    9/a")
        .lavori(" - LAVORI ESEGUITI          ", "7.000.000.000", 5)
        .riga("2 - CLASSE/CATEGORIA    6/b")
        .lavori(" - LAVORI DI PROGETTO", "2.000.000", 5)
        .riga(kInCorso)
        .riga("1 - CLASSE/CATEGORIA    9/a      " + kD81)
        .lavori(" - Lavori eseguiti   ", "6.000.000.000", 3)
        .colonne({{1, " Percentuale (Tab.A)= 1,9747041%"}, {37, "per "}, {48, atteso.Colonna("7.000.000.000", 16)}})
        .riga(kServizi + "(1/3)c + Z")
        .riga(kAliquota + " ,0666666 ")
        .voce(" 0,0666666 x 1,9747041% x 6.000.000.000 =", "7.898.808")
        .riga("2 - CLASSE/CATEGORIA    9/a      " + kD87)
        .lavori(" - Lavori eseguiti   ", "1.000.000.000", 3)
        .lavori(" Percentuale (Tab.A)= 2,36964492% per importo <= ", "5.000.000.000", 1)
        .lavori(" Percentuale (Tab.A)= 1,9747041% per importo > ", "5.000.000.000", 1)
        .riga(kServizi + "(1/3)c + Z")
        .riga(kAliquota + " ,0666666 ")
        .voce(" 0,0666666 x 1,9747041% x 1.000.000.000 =", "1.316.468")
        .lavori(" - Lavori di progetto", "2.000.000", 3)
        .Totali("9.215.276", "4.759,29");
    EXPECT_EQ(Calcola("\"NORMALE\",3,4\r\n2,2\r\n1,3\r\n1,4\r\n4\r\n5\r\n4\r\n5\r\n"
                      "\"9\",\"a\",\"4\",0,6000000000\r\n\"9\",\"a\",\"5\",0,1000000000\r\n"
                      "\"6\",\"b\",\"4\",2000000,0\r\n\"1\",\"b\",\"5\",0,0\r\n"),
              atteso.Byte());
}

// The Euro twin of the "CONSUNTIVA" case above (3,000,000,000 in period 4,
// 4,000,000,000 in period 5), as the conversion writes it: 1,549,370.70 and
// 2,065,827.60 Euro, base 3,615,198.30 (7,000,000,012 Lire: the same
// percentages, 2.6828235 % and at 5,000,000,000 Lire 3.2193882 %). The
// threshold shows as 2.582.284,50: below it 2,582,284.50 - 1,549,370.70 =
// 1,032,913.80, above it 2,065,827.60 - 1,032,913.80 = 1,032,913.80.
//   2.6828235 x 1,549,370.70 x 0.245 / 100 = 10,183.8859 -> 10.183,88
//   3.2193882 x 1,032,913.80 x 0.245 / 100 = 8,147.1087 -> 8.147,10
//   2.6828235 x 1,032,913.80 x 0.245 / 100 = 6,789.2572 -> 6.789,25
// Total 25.120,23.
TEST_F(ParcellaINC, GemelloInEuroConLaSoglia) {
    Prepara(false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI ESEGUITI          ", "3.615.198,30", 5)
        .riga(kConsuntivo)
        .riga("1 - CLASSE/CATEGORIA    1/a      " + kD81)
        .lavori(" - Lavori eseguiti   ", "1.549.370,70", 3)
        .colonne({{1, " Percentuale (Tab.A)= 2,6828235%"}, {37, "per "}, {48, atteso.Colonna("3.615.198,30", 16)}})
        .riga(kServizi + "a + b + (1/2)c")
        .riga(kAliquota + " ,245 ")
        .voce(" 0,245 x 2,6828235% x 1.549.370,70 =", "10.183,88")
        .riga("2 - CLASSE/CATEGORIA    1/a      " + kD87)
        .lavori(" - Lavori eseguiti   ", "2.065.827,60", 3)
        .lavori(" Percentuale (Tab.A)= 3,2193882% per importo <= ", "2.582.284,50", 1)
        .lavori(" Percentuale (Tab.A)= 2,6828235% per importo > ", "2.582.284,50", 1)
        .riga(kServizi + "a + b + (1/2)c")
        .riga(kAliquota + " ,245 ")
        .voce(" 0,245 x 3,2193882% x 1.032.913,80 =", "8.147,10")
        .voce(" 0,245 x 2,6828235% x 1.032.913,80 =", "6.789,25")
        .Totali("25.120,23");
    EXPECT_EQ(Calcola("\"CONSUNTIVA\",1,2\r\n2,2\r\n4\r\n5\r\n"
                      "\"1\",\"a\",\"4\",0,1549370.7\r\n\"1\",\"a\",\"5\",0,2065827.6\r\n"),
              atteso.Byte());
}

// A table that recognises nothing: total rate 0, every line printed with a
// fee of 0. Tab. A as in the first case, 7,66521 %.
TEST_F(ParcellaINC, AliquotaNulla) {
    Prepara(true, 0, "\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n0,\"n\"\r\n");
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "100.000.000", 5)
        .lavori(" - LAVORI ESEGUITI          ", "80.000.000", 5)
        .riga(kInCorso)
        .riga("1 - CLASSE/CATEGORIA    1/a      " + kD87)
        .lavori(" - Lavori di progetto", "100.000.000", 3)
        .lavori(" - Lavori eseguiti   ", "80.000.000", 3)
        .colonne({{1, " Percentuale (Tab.A)= 7,66521%"}, {37, "per "}, {48, atteso.Colonna("100.000.000", 16)}})
        .riga(kServizi)
        .riga(kAliquota + " 0 ")
        .voce(" 0 x 7,66521% x 80.000.000 =", "0")
        .Totali("0", "0");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",100000000,80000000\r\n"), atteso.Byte());
}

// All amounts 0: the art. 13 amount is 0, multiplier 0; the item shows its
// number only when executed, so nothing but the banners; fees and
// compensations 0, nothing divided by the multiplier.
TEST_F(ParcellaINC, TuttiGliImportiNulli) {
    Prepara(true, 15);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica).riga(kInCorso).Totali("0", "0");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",0,0\r\n"), atteso.Byte());
}

// Without INC.CFG: the error names it and nothing is printed.
TEST_F(ParcellaINC, SenzaTabellaDellePrestazioni) {
    Prepara(true);
    std::filesystem::remove("INC.CFG");
    ScriviByte(Gen.FileDati, "\"NORMALE\",0,0\r\n");
    try {
        CalcoloParcellaINC();
        ADD_FAILURE();
    } catch (const ErroreFile& e) {
        EXPECT_EQ(e.file(), "INC.CFG");
    }
    EXPECT_TRUE(Gen.CanaleDocumento.testo().empty());
}

}  // namespace
}  // namespace velto::test
