// Whole site-safety statements of worked cases. Every figure is derived by
// hand in the comments from the tariff:
//  - "SC2": Tab. A of D.M. 4-4-2001, 10^a x V^b + c (1/a: a 3.796119632,
//    b -0.362475797, c 2.3301), cut to the decimals of its Lire amount (6 up
//    to 500,000,000, 8 from 1,000,000,001);
//  - "SC1": Tab. A of L. 143/1949 x 1.9044 in period 5 (1/a at
//    5,000,000,000: 1.6905), above 5,000,000,000 the same point x 1.587;
//  - item fee = amount x percentage x rate / 100 x art. 13 coefficient x
//    surcharge factor x increment factor, cut to the lira; rates 0,02,
//    0,0325, 0,0175, 0,15, 0,25; minimum fees 400.000, 500.000, 500.000,
//    1.500.000, 2.500.000 Lire times the coefficient.
// CAC.CFG gives 30 % for every amount (coefficient 1,3).
#include "parcella_sic.h"

#include <string>

#include "conversione_euro.h"
#include "conversione_euro_sic.h"
#include "errore_file.h"
#include "parcella_atteso.h"

namespace velto::test {
namespace {

class ParcellaSIC : public ProvaParcella {
protected:
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaSIC); }
};

const std::string kFrase = "Per le prestazioni previste dal D.Lgs 494/96 relative a :";

// The amounts of lotto 1 of class and category `classe`.
Atteso& Lotto1(Atteso& atteso, const std::string& classe, const std::string& progetto, const std::string& eseguito) {
    atteso.riga("1 - CLASSE/CATEGORIA    " + classe).lavori(" - LAVORI DI PROGETTO", progetto, 5);
    if (!eseguito.empty())
        atteso.lavori(" - LAVORI ESEGUITI         ", eseguito, 5);
    return atteso;
}

Atteso& Lotto1a(Atteso& atteso, const std::string& progetto, const std::string& eseguito) {
    return Lotto1(atteso, "1/a", progetto, eseguito);
}

Atteso& Percentuale(Atteso& atteso, const std::string& etichetta, const std::string& importo) {
    return atteso.colonne({{1, etichetta}, {38, " su  "}, {48, atteso.Colonna(importo, 16)}});
}

// "SC2", "NORMALE", one lotto 1/a of 300,000,000 designed and executed,
// all five services; surcharges 5 % on service 2, 10 % on 4, 5 % on 5;
// increments 15 % on 4 ("122"), 40 % on 5 ("110").
// Art. 13 on 300,000,000: 30 %, coefficient 1,3.
// P = 10^3.796119632 x 300,000,000^-0.362475797 + 2.3301 = 7.6190364.. ->
// 7,619036 %.
//  1: 300,000,000 x 7.619036 x 0.02 / 100 x 1.3 = 594,284.8 -> 594,284
//     (above the minimum 400,000 x 1.3 = 520,000);
//  2: x 0.0325 x 1.3 x 1.05 = 1,013,998.5 -> 1,013,998;
//  3: x 0.0175 x 1.3 = 519,999.2, below 500,000 x 1.3 = 650,000: executed
//     not below designed, the whole minimum 650,000;
//  4: x 0.15 x 1.3 x 1.1 x 1.15 = 5,638,277.9 -> 5,638,277 (its label, 55
//     characters, loses its inner blanks and then fits the fee column);
//  5: x 0.25 x 1.3 x 1.05 x 1.4 = 10,919,983.4 -> 10,919,983.
// Total 18,816,542; fees 18,816,542 / 1.3 = 14,474,263.07 -> 14,474,263,
// compensations 4,342,279; in Euro 18,816,542 / 1936.27 = 9,717.93.
TEST_F(ParcellaSIC, SC2NormaleCinqueServiziEUnMinimo) {
    Prepara("SC2", true);
    const std::string flag =
        "\"11111\",\"0000000000000000000100000000001100000000"
        "1000000000\",\"122110\"";
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "300.000.000", "300.000.000").Compensi("30", "300.000.000").Onorari();
    const auto blocco = [&](const std::string& aliquota, const std::string& maggiorazione,
                            const std::string& incremento) -> Atteso& {
        atteso.riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 4-aprile-2001 ").lavori("- Lavori ", "300.000.000", 3);
        Percentuale(atteso, "  - Percentuale Tab. A = 7,619036%", "300.000.000");
        if (maggiorazione.empty())
            return atteso.riga("  - Aliquota = " + aliquota);
        if (incremento.empty())
            return atteso.colonne({{1, "  - Aliquota = " + aliquota}, {25, "Maggiorazione = " + maggiorazione}});
        return atteso.colonne({{1, "  - Aliquota = " + aliquota},
                               {25, "Maggiorazione = " + maggiorazione},
                               {45, "Incremento = " + incremento}});
    };
    atteso.riga("PRIME INDICAZIONI E PRESCRIZIONI");
    blocco("0,02", "", "").voce("    7,619036% x 0,02 x 300.000.000 x 1,3 =", "594.284");
    atteso.riga("RESPONSABILE DEI LAVORI IN FASE DI PROGETTO( Artt. 3-6 )");
    blocco("0,0325", "5%", "").voce("    7,619036% x 0,0325 x 300.000.000 x 1,05 x 1,3 =", "1.013.998");
    atteso.riga("RESPONSABILE DEI LAVORI IN FASE DI ESECUZIONE( Artt. 3-6 )")
        .voce("  ONORARIO MINIMO  500.000 x 1,3 =", "650.000")
        .riga("COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )");
    blocco("0,15", "10%", "15%").voce("    7,619036%x0,15x300.000.000x1,1x1,15x1,3=", "5.638.277");
    atteso.riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )");
    blocco("0,25", "5%", "40%").voce("    7,619036%x0,25x300.000.000x1,05x1,4x1,3=", "10.919.983");
    atteso.Totali("18.816.542", "9.717,93");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",300000000,300000000\r\n" + flag +
                      "\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "SC1", period 5, 1/a designed and executed 6,000,000,000: the lotto splits
// at 5,000,000,000. P1 = 1.6905 x 1.9044 = 3,2193882 % (8 decimals), P2 =
// 1.6905 x 1.587 = 2,6828235 %. Art. 13 on 6,000,000,000: 30 %.
//  4: 5,000,000,000 x 3.2193882 x 0.15 / 100 x 1.3 = 31,389,034.9 -> 31,389,034
//     and 1,000,000,000 x 2.6828235 x 0.15 / 100 x 1.3 = 5,231,505.8 -> 5,231,505;
//  5: the same at 0.25: 52,315,058.2 -> 52,315,058 and 8,719,176.3 -> 8,719,176.
// The second percentage line of service 4 names the excess of the design
// sum, that of service 5 the executed base its P2 was taken on.
// Total 97,654,773; fees / 1.3 = 75,119,056.15 -> 75,119,056; in Euro
// 97,654,773 / 1936.27 = 50,434.48.
TEST_F(ParcellaSIC, SC1LottoDivisoAllaSoglia) {
    Prepara("SC1", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "6.000.000.000", "6.000.000.000").Compensi("30", "6.000.000.000").Onorari();
    const auto servizio = [&](const std::string& titolo, const std::string& su2, const std::string& aliquota,
                              const std::string& f1, const std::string& f2) {
        atteso.riga(titolo)
            .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 11-giugno-1987")
            .lavori("- Lavori ", "6.000.000.000", 3);
        Percentuale(atteso, "  - Percentuale Tab. A =  3,2193882%", "5.000.000.000");
        Percentuale(atteso, "  - Percentuale Tab. A =  2,6828235%", su2);
        atteso.riga("  - Aliquota = " + aliquota)
            .voce("    3,2193882% x " + aliquota + " x 5.000.000.000 x 1,3 =", f1)
            .voce("    2,6828235% x " + aliquota + " x 1.000.000.000 x 1,3 =", f2);
    };
    servizio("COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )", "1.000.000.000", "0,15", "31.389.034",
             "5.231.505");
    servizio("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )", "6.000.000.000", "0,25", "52.315.058", "8.719.176");
    atteso.Totali("97.654.773", "50.434,48");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",6000000000,6000000000\r\n\"00011\",\"" +
                      std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "SC1", "NORMALE", period 5, 1/a designed 100,000,000 and executed
// 80,000,000, services 4 and 5, accessory compensations "ASSEGNATA" at 15 %
// (coefficient 1.15, text " x  1.15", no amount in its section).
// P = 4.025 x 1.9044 = 7,66521 % (6 decimals at 100,000,000).
//  4: 100,000,000 x 7.66521 x 0.15 / 100 x 1.15 = 1,322,248.7, below the
//     minimum 1,500,000 x 1.15 = 1,725,000 exactly (in binary
//     1724999.9999999998, which must not lose a lira): the minimum.
//  5: on the executed 80,000,000: 1,762,998.3, below 2,500,000 x 1.15 =
//     2,875,000; executed below designed, so the whole-works fee counts:
//     100,000,000 x 7.66521 x 0.25 / 100 x 1.15 = 2,203,747.9, still below:
//     the minimum prorated to the executed share 0,8:
//     0.8 x 2,500,000 x 1.15 = 2,300,000.
// Total 4,025,000; fees 4,025,000 / 1.15 = 3,500,000, compensations 525,000;
// in Euro 4,025,000 / 1936.27 = 2,078.739 -> 2.078,74.
TEST_F(ParcellaSIC, SC1MinimoEsattoAllaLira) {
    Prepara("SC1", true);
    Gen.CriterioCompensi = "ASSEGNATA";
    Gen.PercCompensiAssegnata = 15;
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "100.000.000", "80.000.000")
        .Compensi("Percentuale :  15%")
        .Onorari()
        .riga("COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )")
        .voce("  ONORARIO MINIMO  1.500.000 x  1.15 =", "1.725.000")
        .riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  Percentuale dei LAVORI già ESEGUITI sul Totale : 0,8")
        .voce("  ONORARIO MINIMO  0,8 x 2.500.000 x  1.15 =", "2.300.000")
        .Totali("4.025.000", "2.078,74");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",100000000,80000000\r\n\"00011\",\"" +
                      std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "INTERROTTA", service 5 only, executed 6,789,000 of 10,000,000, no
// compensations ("ASSEGNATA" at 0 %: coefficient 1, no text). The fee on the
// executed amount is far below the minimum 2,500,000: the share 0.6789 shows
// as 0,67 and the fee is Int(0.67 x 2,500,000 x 1) = 1,675,000; in Euro
// 1,675,000 / 1936.27 = 865.065.. -> 865.07.
TEST_F(ParcellaSIC, InterrottaMinimoInParte) {
    Prepara("SC2", true);
    Gen.CriterioCompensi = "ASSEGNATA";
    Gen.PercCompensiAssegnata = 0;
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "10.000.000", "6.789.000")
        .Onorari()
        .riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  PERCENTUALE dei LAVORI già ESEGUITI sul Totale : 0,67")
        .voce("  ONORARIO MINIMO  0,67 x 2.500.000 =", "1.675.000")
        .Totali("1.675.000", "865,07");
    EXPECT_EQ(Calcola("\"INTERROTTA\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",10000000,6789000\r\n\"00001\",\"" +
                      std::string(50, '0') + "\",\"000000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "INTERROTTA" with no design amount: no share to take, the whole minimum.
// Executed 1,000,000: art. 13 30 %, coefficient 1,3; the fee is far below
// 2,500,000 x 1.3 = 3,250,000; in Euro 3,250,000 / 1936.27 = 1,678.48.
TEST_F(ParcellaSIC, InterrottaSenzaProgettoMinimoIntero) {
    Prepara("SC2", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI ESEGUITI         ", "1.000.000", 5)
        .Compensi("30", "1.000.000")
        .Onorari()
        .riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .voce("  ONORARIO MINIMO  2.500.000 x 1,3 =", "3.250.000")
        .Totali("3.250.000", "1.678,48");
    EXPECT_EQ(Calcola("\"INTERROTTA\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",0,1000000\r\n\"00001\",\"" +
                      std::string(50, '0') + "\",\"000000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "SC1", "NORMALE", 1/a designed 6,000,000,000 and executed 4,000,000,000,
// service 5: the lotto splits (design sum above the threshold), the
// executed amount does not reach it: one fee line at P1, the percentage of
// 5,000,000,000 Lire, 3,2193882 %; the percentage lines as split, the
// second naming base 3, the larger sum 6,000,000,000, on which its P2 was
// taken: 2,6828235 %.
// 4,000,000,000 x 3.2193882 x 0.25 / 100 x 1.3 = 41,852,046.6 -> 41,852,046.
// Fees 41,852,046 / 1.3 = 32,193,881.5 -> 32,193,881; in Euro
// 41,852,046 / 1936.27 = 21,614.78.
TEST_F(ParcellaSIC, SC1EseguitoSottoLaSogliaUnaRiga) {
    Prepara("SC1", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "6.000.000.000", "4.000.000.000").Compensi("30", "6.000.000.000").Onorari();
    atteso.riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 11-giugno-1987")
        .lavori("- Lavori ", "4.000.000.000", 3);
    Percentuale(atteso, "  - Percentuale Tab. A =  3,2193882%", "5.000.000.000");
    Percentuale(atteso, "  - Percentuale Tab. A =  2,6828235%", "6.000.000.000");
    atteso.riga("  - Aliquota = 0,25")
        .voce("    3,2193882% x 0,25 x 4.000.000.000 x 1,3 =", "41.852.046")
        .Totali("41.852.046", "21.614,78");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",6000000000,4000000000\r\n\"00001\",\"" +
                      std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Services 3 and 5 take their percentage on the lotto's executed base (base
// 3), and their percentage line names that base, not the design sum.
// Euro, "SC1", "CONSUNTIVA", 1/c designed 350,000.00 and executed
// 420,000.00, services 4 and 5: in Lire 677,694,500 and 813,233,400. Base 3
// is the executed 420,000.00; the design sum stays 350,000.00. Art. 13 on
// the larger total, 813,233,400 Lire: 30 %.
//  4 (on the design sum): Tab. A 1/c between 600,000,000 (3.2361) and
//    700,000,000 (3.1234), x 1.9044: 6.16282884 - 0.21462588 x 0.776945 =
//    5.99607634 -> 5,9960763 % (7 decimals); on the larger amount:
//    420,000 x 5.9960763 x 0.15 / 100 x 1.3 = 4,910.786.. -> 4.910,78
//    (minimum 774.69 x 1.3 = 1,007.09);
//  5 (on base 3): between 800,000,000 (3.0291) and 900,000,000 (2.9509),
//    x 1.9044: 5.76861804 - 0.14892408 x 0.132334 = 5.74891032 ->
//    5,7489103 % "su" 420.000,00; 420,000 x 5.7489103 x 0.25 / 100 x 1.3 =
//    7,847.262.. -> 7.847,26 (minimum 1,291.14 x 1.3 = 1,678.48).
// Total 12.758,04.
TEST_F(ParcellaSIC, EsecuzioneSullaBaseEseguitaEuroSC1) {
    Prepara("SC1", false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1(atteso, "1/c", "350.000,00", "420.000,00").Compensi("30", "420.000,00").Onorari();
    const auto voce = [&](const std::string& titolo, const std::string& percentuale, const std::string& su) -> Atteso& {
        atteso.riga(titolo)
            .riga("  1 - CLASSE/CATEGORIA    1/c      D.M. 11-giugno-1987")
            .lavori("- Lavori ", "420.000,00", 3);
        return Percentuale(atteso, "  - Percentuale Tab. A = " + percentuale, su);
    };
    voce("COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )", "5,9960763%", "350.000,00")
        .riga("  - Aliquota = 0,15")
        .voce("    5,9960763% x 0,15 x 420.000,00 x 1,3 =", "4.910,78");
    voce("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )", "5,7489103%", "420.000,00")
        .riga("  - Aliquota = 0,25")
        .voce("    5,7489103% x 0,25 x 420.000,00 x 1,3 =", "7.847,26")
        .Totali("12.758,04");
    EXPECT_EQ(Calcola("\"CONSUNTIVA\",1,1\r\n1,1\r\n5\r\n\"1\",\"c\",\"5\",350000,420000\r\n\"00011\",\"" +
                      std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Lire, "SC2", "INTERROTTA", 3/a designed 800,000,000 and executed
// 300,000,000, services 3 (two surcharges, 10 %) and 5. Tab. A 2001 3/a,
// 10^4.315359685 x V^-0.411007347 + 2.3301: on base 3, the executed
// 300,000,000, 9.10964531.. -> 9,109645 % (6 decimals), "su" 300.000.000
// (on the design 800,000,000 it would be 6,8603721 %). Art. 13 on
// 800,000,000: 30 %.
//  3: 300,000,000 x 9.109645 x 0.0175 / 100 x 1.3 x 1.1 = 683,906.6 ->
//     683,906, not below the minimum 500,000 x 1.3 = 650,000;
//  5: 300,000,000 x 9.109645 x 0.25 / 100 x 1.3 = 8,881,903.9 -> 8,881,903.
// Total 9,565,809; in Euro 9,565,809 / 1936.27 = 4,940.328 -> 4.940,33.
TEST_F(ParcellaSIC, EsecuzioneSullaBaseEseguitaSC2) {
    Prepara("SC2", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1(atteso, "3/a", "800.000.000", "300.000.000").Compensi("30", "800.000.000").Onorari();
    const auto voce = [&](const std::string& titolo) -> Atteso& {
        atteso.riga(titolo)
            .riga("  1 - CLASSE/CATEGORIA    3/a      D.M. 4-aprile-2001 ")
            .lavori("- Lavori ", "300.000.000", 3);
        return Percentuale(atteso, "  - Percentuale Tab. A = 9,109645%", "300.000.000");
    };
    voce("RESPONSABILE DEI LAVORI IN FASE DI ESECUZIONE( Artt. 3-6 )")
        .colonne({{1, "  - Aliquota = 0,0175"}, {25, "Maggiorazione = 10%"}})
        .voce("    9,109645% x 0,0175 x 300.000.000 x 1,1 x 1,3 =", "683.906");
    voce("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  - Aliquota = 0,25")
        .voce("    9,109645% x 0,25 x 300.000.000 x 1,3 =", "8.881.903")
        .Totali("9.565.809", "4.940,33");
    const std::string zeri = std::string(20, '0');
    EXPECT_EQ(Calcola("\"INTERROTTA\",1,1\r\n1,1\r\n6\r\n\"3\",\"a\",\"6\",800000000,300000000\r\n\"00101\",\"" + zeri +
                      "1100000000" + zeri + "\",\"000000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// A split lotto: "SC1", "CONSUNTIVA", 1/a designed 6,000,000,000 (above the
// threshold: the lotto splits) and executed 5,500,000,000 (base 3), service
// 5. The first percentage line keeps the threshold, P1 = 1.6905 x 1.9044 =
// 3,2193882 %; the second names base 3, on which P2 was taken: above the
// threshold 1.6905 x 1.587 = 2,6828235 %. Art. 13 on 6,000,000,000: 30 %.
// 5,000,000,000 x 3.2193882 x 0.25 / 100 x 1.3 = 52,315,058.25 -> 52,315,058;
// 500,000,000 x 2.6828235 x 0.25 / 100 x 1.3 = 4,359,588.2 -> 4,359,588.
// Total 56,674,646; in Euro 56,674,646 / 1936.27 = 29,270.011 -> 29.270,01.
TEST_F(ParcellaSIC, EsecuzioneSullaBaseEseguitaLottoDiviso) {
    Prepara("SC1", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "6.000.000.000", "5.500.000.000").Compensi("30", "6.000.000.000").Onorari();
    atteso.riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 11-giugno-1987")
        .lavori("- Lavori ", "5.500.000.000", 3);
    Percentuale(atteso, "  - Percentuale Tab. A =  3,2193882%", "5.000.000.000");
    Percentuale(atteso, "  - Percentuale Tab. A =  2,6828235%", "5.500.000.000");
    atteso.riga("  - Aliquota = 0,25")
        .voce("    3,2193882% x 0,25 x 5.000.000.000 x 1,3 =", "52.315.058")
        .voce("    2,6828235% x 0,25 x   500.000.000 x 1,3 =", "4.359.588")
        .Totali("56.674.646", "29.270,01");
    EXPECT_EQ(Calcola("\"CONSUNTIVA\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",6000000000,5500000000\r\n\"00001\",\"" +
                      std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "CONSUNTIVA": lotto 1 (10,000,000 designed, 8,000,000 executed) selects
// service 3, lotto 2 (no amounts, no line in the amounts section) service 2.
// Art. 13 on 10,000,000: 30 %.
//  2: only lotto 2 selects it and earns 0: title and minimum,
//     500,000 x 1.3 = 650,000;
//  3: 8,000,000 at the percentage of base 3 (8,000,000, below 50,000,000:
//     12.4558999.. -> 12,45589 %, 5 decimals) x 0.0175 / 100 x 1.3 = 22,669,
//     below 650,000: "CONSUNTIVA" takes the whole minimum, 650,000.
// Total 1,300,000; fees 1,000,000; in Euro 1,300,000 / 1936.27 = 671.39.
TEST_F(ParcellaSIC, ConsuntivaMinimoInteroEServizioSenzaImporti) {
    Prepara("SC2", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "10.000.000", "8.000.000")
        .Compensi("30", "10.000.000")
        .Onorari()
        .riga("RESPONSABILE DEI LAVORI IN FASE DI PROGETTO( Artt. 3-6 )")
        .voce("  ONORARIO MINIMO  500.000 x 1,3 =", "650.000")
        .riga("RESPONSABILE DEI LAVORI IN FASE DI ESECUZIONE( Artt. 3-6 )")
        .voce("  ONORARIO MINIMO  500.000 x 1,3 =", "650.000")
        .Totali("1.300.000", "671,39");
    const std::string zeri = std::string(50, '0');
    EXPECT_EQ(Calcola("\"CONSUNTIVA\",2,2\r\n1,1\r\n1,2\r\n6\r\n6\r\n"
                      "\"1\",\"a\",\"6\",10000000,8000000\r\n\"00100\",\"" +
                      zeri +
                      "\",\"000000\"\r\n"
                      "\"2\",\"a\",\"6\",0,0\r\n\"01000\",\"" +
                      zeri + "\",\"000000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "NORMALE" with less executed than designed, service 5 below its minimum
// 2,500,000 x 1.3 = 3,250,000: the whole-works fee decides.
// Above it: 1/a designed 1,000,000,000, executed 100,000,000; base 3 is
// 1,000,000,000: P 5.74861475.. -> 5,7486147 % (7 decimals). Whole works:
// 1,000,000,000 x 5.7486147 x 0.25 / 100 x 1.3 = 18,682,997, above the
// minimum: the item's line stands, 100,000,000 x ... = 1,868,299.8 ->
// 1,868,299, below the minimum. Fees 1,868,299 / 1.3 = 1,437,153.07 ->
// 1,437,153; in Euro 964.90.
TEST_F(ParcellaSIC, AncoraParteComplessivoSopraIlMinimo) {
    Prepara("SC2", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "1.000.000.000", "100.000.000").Compensi("30", "1.000.000.000").Onorari();
    atteso.riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 4-aprile-2001 ")
        .lavori("- Lavori ", "100.000.000", 3);
    Percentuale(atteso, "  - Percentuale Tab. A = 5,7486147%", "1.000.000.000");
    atteso.riga("  - Aliquota = 0,25")
        .voce("    5,7486147% x 0,25 x 100.000.000 x 1,3 =", "1.868.299")
        .Totali("1.868.299", "964,90");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",1000000000,100000000\r\n\"00001\",\"" +
                      std::string(50, '0') + "\",\"000000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Below it: designed 80,000,000, executed 40,000,000; P at 80,000,000
// 10.8697641.. -> 10,869764 %. Whole works 80,000,000 x 10.869764 x 0.25 /
// 100 x 1.3 = 2,826,138, below 3,250,000: the minimum prorated to the
// executed share 0,5: Int(0.5 x 2,500,000 x 1.3) = 1,625,000; fees
// 1,250,000; in Euro 1,625,000 / 1936.27 = 839.24.
TEST_F(ParcellaSIC, AncoraParteComplessivoSottoIlMinimo) {
    Prepara("SC2", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "80.000.000", "40.000.000")
        .Compensi("30", "80.000.000")
        .Onorari()
        .riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  Percentuale dei LAVORI già ESEGUITI sul Totale : 0,5")
        .voce("  ONORARIO MINIMO  0,5 x 2.500.000 x 1,3 =", "1.625.000")
        .Totali("1.625.000", "839,24");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",80000000,40000000\r\n\"00001\",\"" +
                      std::string(50, '0') + "\",\"000000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Two lotti, only lotto 1 selecting service 5, with all ten surcharges (50 %,
// factor 1,5). Lotto 1: 60,000,000 designed, 10,000,000 executed, P
// 11.80834779.. -> 11,808347 %; lotto 2, 1/a: 20,000,000 both,
// P at 50,000,000 (the flat band) 12.4558999.. -> 12,455899 %. Art. 13 on
// 80,000,000: 30 %. Executed 30,000,000 of 80,000,000.
// Lotto 1: 10,000,000 x 11.808347 x 0.25 / 100 x 1.3 x 1.5 = 575,656.9 ->
// 575,656, below 3,250,000. The whole-works fee, each lotto with its own
// factor: Int(60,000,000 x 11.808347 x 0.25 / 100 x 1.3 x 1.5) = 3,453,941
// + Int(20,000,000 x 12.455899 x 0.25 / 100 x 1.3) = 809,633: 4,263,574,
// above the minimum: the item line stands. (With lotto 2's factor 1 for
// both, 2,302,627 + 809,633 = 3,112,260 would have prorated the minimum.)
// Fees 575,656 / 1.3 = 442,812.3 -> 442,812; in Euro 297.30.
TEST_F(ParcellaSIC, AncoraParteOgniLottoColSuoFattore) {
    Prepara("SC2", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "60.000.000", "10.000.000")
        .riga("2 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", "20.000.000", 5)
        .lavori(" - LAVORI ESEGUITI         ", "20.000.000", 5)
        .Compensi("30", "80.000.000")
        .Onorari()
        .riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 4-aprile-2001 ")
        .lavori("- Lavori ", "10.000.000", 3);
    Percentuale(atteso, "  - Percentuale Tab. A = 11,808347%", "60.000.000");
    atteso.colonne({{1, "  - Aliquota = 0,25"}, {25, "Maggiorazione = 50%"}})
        .voce("    11,808347% x 0,25 x 10.000.000 x 1,5 x 1,3 =", "575.656")
        .Totali("575.656", "297,30");
    const std::string zeri = std::string(40, '0');
    EXPECT_EQ(Calcola("\"NORMALE\",2,2\r\n1,1\r\n1,2\r\n6\r\n6\r\n"
                      "\"1\",\"a\",\"6\",60000000,10000000\r\n\"00001\",\"" +
                      zeri +
                      "1111111111\",\"000000\"\r\n"
                      "\"1\",\"a\",\"6\",20000000,20000000\r\n\"00000\",\"" +
                      zeri +
                      "0000000000\",\"000000\"\r\n"
                      "0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Euro, "SC1", period 5, 1/a designed and executed 3,000,000.00, service 4:
// above the threshold 5,000,000,000 Lire = 2,582,284.50 the lotto splits.
// P1 at 5,000,000,000 Lire 3,2193882 %; P2 on the design sum in Lire
// (5,808,810,000) 2,6828235 %. Art. 13 on 5,808,810,000 Lire: 30 %.
// 2,582,284.50 x 3.2193882 x 0.15 / 100 x 1.3 = 16,211.0836.. -> 16,211.08;
// 417,715.50 x 2.6828235 x 0.15 / 100 x 1.3 = 2,185.2810.. -> 2,185.28;
// printed lines and total 18,396.36.
TEST_F(ParcellaSIC, EuroSC1LottoDiviso) {
    Prepara("SC1", false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "3.000.000,00", "3.000.000,00").Compensi("30", "3.000.000,00").Onorari();
    atteso.riga("COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )")
        .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 11-giugno-1987")
        .lavori("- Lavori ", "3.000.000,00", 3);
    Percentuale(atteso, "  - Percentuale Tab. A =  3,2193882%", "2.582.284,50");
    Percentuale(atteso, "  - Percentuale Tab. A =  2,6828235%", "417.715,50");
    atteso.riga("  - Aliquota = 0,15")
        .voce("    3,2193882% x 0,15 x 2.582.284,50 x 1,3 =", "16.211,08")
        .voce("    2,6828235% x 0,15 x   417.715,50 x 1,3 =", "2.185,28")
        .Totali("18.396,36");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",3000000,3000000\r\n\"00010\",\"" +
                      std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Euro, "SC1", a lotto of exactly 2,582,284.50: not above the threshold, one
// line, at the percentage of 5,000,000,000 Lire (the amount it stands for;
// 5,000,000,009 would lose the last raise): 3,2193882 %. Service 5:
// 2,582,284.50 x 3.2193882 x 0.25 / 100 x 1.3 = 27,018.4728.. -> 27,018.47.
TEST_F(ParcellaSIC, EuroSC1LottoAllaSoglia) {
    Prepara("SC1", false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "2.582.284,50", "2.582.284,50").Compensi("30", "2.582.284,50").Onorari();
    atteso.riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )")
        .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 11-giugno-1987")
        .lavori("- Lavori ", "2.582.284,50", 3);
    Percentuale(atteso, "  - Percentuale Tab. A = 3,2193882%", "2.582.284,50");
    atteso.riga("  - Aliquota = 0,25")
        .voce("    3,2193882% x 0,25 x 2.582.284,50 x 1,3 =", "27.018,47")
        .Totali("27.018,47");
    EXPECT_EQ(Calcola("\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",2582284.5,2582284.5\r\n\"00001\",\"" +
                      std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// The "SC2" case of SC2NormaleCinqueServiziEUnMinimo converted to Euro:
// 300,000,000 Lire -> 154,937.07; back in Lire 300,000,001, P 7,619036 %,
// art. 13 30 %. Each fee line cut to the cent as printed:
//  1: 154,937.07 x 7.619036 x 0.02 / 100 x 1.3 = 306.922.. -> 306.92
//     (minimum 206.58 x 1.3 = 268.55);
//  2: x 0.0325 x 1.3 x 1.05 = 523.686.. -> 523.68;
//  3: x 0.0175 x 1.3 = 268.557.., below 258.23 x 1.3 = 335.699: 335.69;
//  4: x 0.15 x 1.3 x 1.1 x 1.15 = 2,911.927.. -> 2,911.92;
//  5: x 0.25 x 1.3 x 1.05 x 1.4 = 5,639.700.. -> 5,639.70.
// The printed fees add up to the total 9,717.91.
TEST_F(ParcellaSIC, EuroSC2DaConversione) {
    Prepara("SC2", false);
    SvuotaConvertitori();
    RegistraConvertitore("SC2", ConversioneEuroSIC);
    ScriviByte("INT_SC2.DAP", "\"" + kCommittente + "\",\"" + kOggetto + "\",\"\",\"\"\r\n");
    ScriviByte("INP_SC2.DAP",
               "\"NORMALE\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",300000000,300000000\r\n"
               "\"11111\",\"0000000000000000000100000000001100000000"
               "1000000000\",\"122110\"\r\n"
               "0,0,\"\",1\r\n");
    ConvertiInEuro("SC2");
    SvuotaConvertitori();

    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica);
    Lotto1a(atteso, "154.937,07", "154.937,07").Compensi("30", "154.937,07").Onorari();
    const auto blocco = [&](const std::string& aliquota, const std::string& rigaAliquota) -> Atteso& {
        atteso.riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 4-aprile-2001 ").lavori("- Lavori ", "154.937,07", 3);
        Percentuale(atteso, "  - Percentuale Tab. A = 7,619036%", "154.937,07");
        return rigaAliquota.empty() ? atteso.riga("  - Aliquota = " + aliquota) : atteso.riga(rigaAliquota);
    };
    atteso.riga("PRIME INDICAZIONI E PRESCRIZIONI");
    blocco("0,02", "").voce("    7,619036% x 0,02 x 154.937,07 x 1,3 =", "306,92");
    atteso.riga("RESPONSABILE DEI LAVORI IN FASE DI PROGETTO( Artt. 3-6 )");
    blocco("0,0325", "  - Aliquota = 0,0325   Maggiorazione = 5%")
        .voce("    7,619036% x 0,0325 x 154.937,07 x 1,05 x 1,3 =", "523,68");
    atteso.riga("RESPONSABILE DEI LAVORI IN FASE DI ESECUZIONE( Artt. 3-6 )")
        .voce("  ONORARIO MINIMO  258,23 x 1,3 =", "335,69")
        .riga("COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )");
    blocco("0,15", "  - Aliquota = 0,15     Maggiorazione = 10% Incremento = 15%")
        .voce("    7,619036%x0,15x154.937,07x1,1x1,15x1,3=", "2.911,92");
    atteso.riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )");
    blocco("0,25", "  - Aliquota = 0,25     Maggiorazione = 5%  Incremento = 40%")
        .voce("    7,619036%x0,25x154.937,07x1,05x1,4x1,3=", "5.639,70");
    atteso.Totali("9.717,91");
    CalcoloParcellaSIC();
    Gen.CanaleDocumento.Chiudi();
    EXPECT_EQ(LeggiDocumento(Gen.CanaleDocumento.Nome()), atteso.Byte());
}

// A case of no lotti: no amounts, no art. 13 section (coefficient 0, which
// divides nothing), no service; totals 0, in Euro 0.
TEST_F(ParcellaSIC, NessunLotto) {
    Prepara("SC1", true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica).Onorari().Totali("0", "0");
    EXPECT_EQ(Calcola("\"NORMALE\",0,0\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// A refused case prints nothing.
TEST_F(ParcellaSIC, CasoRifiutato) {
    Prepara("SC1", true);
    ScriviByte(Gen.FileDati, "\"NORMALE\",1,1\r\n2,1\r\n");
    EXPECT_THROW(CalcoloParcellaSIC(), ErroreFile);
    EXPECT_EQ(Gen.CanaleDocumento.testo(), "");
}

}  // namespace
}  // namespace velto::test
