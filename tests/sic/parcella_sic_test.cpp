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
#include <vector>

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

// A line of an item's block with the amount it names: a percentage line and
// the amount after " su ", or a fee line and its fee.
struct Riga {
    std::string testo, importo;
};

// The block of item 1 under a service: its heading (class/category and
// decree), the works line, the percentage lines, the rate line as printed
// and the fee lines.
Atteso& Blocco1(Atteso& atteso, const std::string& intestazione, const std::string& lavori,
                const std::vector<Riga>& percentuali, const std::string& rigaAliquota,
                const std::vector<Riga>& onorari) {
    atteso.riga("  1 - CLASSE/CATEGORIA    " + intestazione).lavori("- Lavori ", lavori, 3);
    for (const Riga& r : percentuali) Percentuale(atteso, r.testo, r.importo);
    atteso.riga(rigaAliquota);
    for (const Riga& r : onorari) atteso.voce(r.testo, r.importo);
    return atteso;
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

// An "SC1" lotto split at the threshold, services 4 and 5. Every percentage
// line names after " su " the amount its percentage was taken on: the
// threshold, then the part above it of the lotto's base (the design sum for
// service 4, base 3 for service 5); a fee line names the part charged.
// Period 5, 1/a: P1 at 5,000,000,000 Lire = 1.6905 x 1.9044 = 3,2193882 %
// (8 decimals); above that amount the percentage of that point without the
// last raise, 1.6905 x 1.587 = 2,6828235 %, so P2 of every base here.
// Art. 13 on the larger total (6,000,000,000 Lire; 3,100,000.00 EUR =
// 6,002,437,000 Lire): 30 %. Threshold in Euro 5,000,000,000 / 1936.27 =
// 2,582,284.4956 -> 2,582,284.50.
// "NORMALE", designed and executed 6,000,000,000: both services split the
// base 6,000,000,000 at 5,000,000,000 + 1,000,000,000, and their second
// lines now agree.
//  4: 5,000,000,000 x 3.2193882 x 0.15 / 100 x 1.3 = 31,389,034.9 -> 31,389,034
//     and 1,000,000,000 x 2.6828235 x 0.15 / 100 x 1.3 = 5,231,505.8 -> 5,231,505;
//  5: the same at 0.25: 52,315,058.2 -> 52,315,058 and 8,719,176.3 -> 8,719,176.
//  Total 97,654,773; in Euro 97,654,773 / 1936.27 = 50,434.48.
// The same in Euro, 3,100,000.00 both: 2,582,284.50 + 517,715.50.
//  4: 2,582,284.50 x 3.2193882 x 0.15 / 100 x 1.3 = 16,211.0836.. -> 16,211.08
//     and 517,715.50 x 2.6828235 x 0.15 / 100 x 1.3 = 2,708.4316.. -> 2,708.43;
//  5: 27,018.4728.. -> 27,018.47 and 4,514.0527.. -> 4,514.05. Total 50,452.03.
// "CONSUNTIVA", designed 6,000,000,000 and executed 5,500,000,000: service 4
// on the larger amount 6,000,000,000, its P2 on the design sum, named
// 1.000.000.000 as before; service 5 on the executed amount and base 3,
// 5,500,000,000: 500.000.000 above the threshold.
//  4: as above, 31,389,034 and 5,231,505;
//  5: 52,315,058 and 500,000,000 x 2.6828235 x 0.25 / 100 x 1.3 =
//     4,359,588.2 -> 4,359,588.
//  Total 93,295,185; in Euro 93,295,185 / 1936.27 = 48,182.94.
// The same in Euro, designed 3,100,000.00 and executed 2,900,000.00 (in Lire
// 5,615,183,000, above the threshold): service 4 names 517.715,50, service
// 5 2,900,000.00 - 2,582,284.50 = 317.715,50.
//  4: 16,211.08 and 2,708.43 as above;
//  5: 27,018.47 and 317,715.50 x 2.6828235 x 0.25 / 100 x 1.3 =
//     2,770.2174.. -> 2,770.21. Total 48,708.19.
TEST_F(ParcellaSIC, SC1LottoDivisoAllaSoglia) {
    struct Servizio {
        const char *lavori, *oltre;  // the amount charged; the part of the base above the threshold
        const char* oltreAllineato;  // the part charged above it, as the fee line aligns it
        const char *onorario1, *onorario2;
    };
    struct Caso {
        bool lire;
        const char *tipo, *progetto, *eseguito, *importi;  // the amounts as printed and in the case file
        const char* soglia;
        Servizio coordinatoreProgetto, coordinatoreEsecuzione;
        const char *totale, *euro;
    };
    // clang-format off
    const Caso casi[] = {
        {true, "NORMALE", "6.000.000.000", "6.000.000.000", "6000000000,6000000000", "5.000.000.000",
         {"6.000.000.000", "1.000.000.000", "1.000.000.000", "31.389.034", "5.231.505"},
         {"6.000.000.000", "1.000.000.000", "1.000.000.000", "52.315.058", "8.719.176"}, "97.654.773", "50.434,48"},
        {false, "NORMALE", "3.100.000,00", "3.100.000,00", "3100000,3100000", "2.582.284,50",
         {"3.100.000,00", "517.715,50", "  517.715,50", "16.211,08", "2.708,43"},
         {"3.100.000,00", "517.715,50", "  517.715,50", "27.018,47", "4.514,05"}, "50.452,03", ""},
        {true, "CONSUNTIVA", "6.000.000.000", "5.500.000.000", "6000000000,5500000000", "5.000.000.000",
         {"6.000.000.000", "1.000.000.000", "1.000.000.000", "31.389.034", "5.231.505"},
         {"5.500.000.000", "500.000.000", "  500.000.000", "52.315.058", "4.359.588"}, "93.295.185", "48.182,94"},
        {false, "CONSUNTIVA", "3.100.000,00", "2.900.000,00", "3100000,2900000", "2.582.284,50",
         {"3.100.000,00", "517.715,50", "  517.715,50", "16.211,08", "2.708,43"},
         {"2.900.000,00", "317.715,50", "  317.715,50", "27.018,47", "2.770,21"}, "48.708,19", ""},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + (c.lire ? " Lire" : " Euro"));
        Prepara("SC1", c.lire);
        Atteso atteso(c.lire);
        atteso.Intestazione(kFrase, kSpecifica);
        Lotto1a(atteso, c.progetto, c.eseguito).Compensi("30", c.progetto).Onorari();
        const auto servizio = [&](const std::string& titolo, const std::string& aliquota, const Servizio& s) {
            atteso.riga(titolo);
            Blocco1(
                atteso, "1/a      D.M. 11-giugno-1987", s.lavori,
                {{"  - Percentuale Tab. A =  3,2193882%", c.soglia}, {"  - Percentuale Tab. A =  2,6828235%", s.oltre}},
                "  - Aliquota = " + aliquota,
                {{"    3,2193882% x " + aliquota + " x " + c.soglia + " x 1,3 =", s.onorario1},
                 {"    2,6828235% x " + aliquota + " x " + s.oltreAllineato + " x 1,3 =", s.onorario2}});
        };
        servizio("COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )", "0,15", c.coordinatoreProgetto);
        servizio("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )", "0,25", c.coordinatoreEsecuzione);
        atteso.Totali(c.totale, c.euro);
        EXPECT_EQ(Calcola("\"" + std::string(c.tipo) + "\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\"," + c.importi +
                          "\r\n\"00011\",\"" + std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
                  atteso.Byte());
    }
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

// "SC1", 1/a, service 5, a lotto split by its design sum, whose executed
// amount does not reach the threshold: one fee line at P1, the percentage
// of 5,000,000,000 Lire, 3,2193882 %; the percentage lines as split, the
// second with P2 taken on base 3:
//  - "NORMALE": base 3 is the larger sum, 6,000,000,000 (3,100,000.00 EUR,
//    6,002,437,000 Lire), above the threshold: P2 = 1.6905 x 1.587 =
//    2,6828235 % and the line names the part above it, 1.000.000.000
//    (3,100,000.00 - 2,582,284.50 = 517.715,50);
//  - "CONSUNTIVA": base 3 is the executed amount, not above the threshold:
//    the line names it whole. 4,000,000,000 falls on a point of Tab. A:
//    1.76525 x 1.9044 = 3,3617421 %; 2,000,000.00 EUR = 3,872,540,000 Lire,
//    between 3,000,000,000 (1.8515) and 4,000,000,000 (1.76525), x 1.9044:
//    3.5259966 - 0.1642545 x 0.87254 = 3.38267797.. -> 3,38267797 %.
// Designed 6,000,000,000, executed 4,000,000,000; art. 13 on 6,000,000,000:
// 30 %. 4,000,000,000 x 3.2193882 x 0.25 / 100 x 1.3 = 41,852,046.6 ->
// 41,852,046; in Euro 41,852,046 / 1936.27 = 21,614.78.
// Designed 3,100,000.00, executed 2,000,000.00 EUR; art. 13 on
// 6,002,437,000 Lire: 30 %. 2,000,000.00 x 3.2193882 x 0.25 / 100 x 1.3 =
// 20,926.0233 -> 20,926.02.
TEST_F(ParcellaSIC, SC1EseguitoSottoLaSogliaUnaRiga) {
    struct Caso {
        bool lire;
        const char *tipo, *progetto, *eseguito, *importi, *soglia;
        const char *p2, *su2;  // the second percentage line
        const char *onorario, *euro;
    };
    // clang-format off
    const Caso casi[] = {
        {true, "NORMALE", "6.000.000.000", "4.000.000.000", "6000000000,4000000000", "5.000.000.000",
         "2,6828235%", "1.000.000.000", "41.852.046", "21.614,78"},
        {true, "CONSUNTIVA", "6.000.000.000", "4.000.000.000", "6000000000,4000000000", "5.000.000.000",
         "3,3617421%", "4.000.000.000", "41.852.046", "21.614,78"},
        {false, "NORMALE", "3.100.000,00", "2.000.000,00", "3100000,2000000", "2.582.284,50",
         "2,6828235%", "517.715,50", "20.926,02", ""},
        {false, "CONSUNTIVA", "3.100.000,00", "2.000.000,00", "3100000,2000000", "2.582.284,50",
         "3,38267797%", "2.000.000,00", "20.926,02", ""},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + (c.lire ? " Lire" : " Euro"));
        Prepara("SC1", c.lire);
        Atteso atteso(c.lire);
        atteso.Intestazione(kFrase, kSpecifica);
        Lotto1a(atteso, c.progetto, c.eseguito)
            .Compensi("30", c.progetto)
            .Onorari()
            .riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )");
        Blocco1(atteso, "1/a      D.M. 11-giugno-1987", c.eseguito,
                {{"  - Percentuale Tab. A =  3,2193882%", c.soglia},
                 {"  - Percentuale Tab. A =  " + std::string(c.p2), c.su2}},
                "  - Aliquota = 0,25",
                {{"    3,2193882% x 0,25 x " + std::string(c.eseguito) + " x 1,3 =", c.onorario}})
            .Totali(c.onorario, c.euro);
        EXPECT_EQ(Calcola("\"" + std::string(c.tipo) + "\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\"," + c.importi +
                          "\r\n\"00001\",\"" + std::string(25, '0') + "\",\"220000\"\r\n0,0,\"\",1\r\n"),
                  atteso.Byte());
    }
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

// "SC2" services 1, 2 and 4 take their percentage on base 2, the larger of
// the lotto's two sums, and name it after " su ". "CONSUNTIVA", 3/b
// designed 80,000,000 and executed 100,000,000 (base 2 and the amount
// charged: 100,000,000). Tab. A 2001 3/b, 10^4.291209646 x V^-0.404084946
// + 2.6138: at 100,000,000 14.0565412.. -> 14,056541 % (6 decimals; at the
// design 80,000,000 it would be 15,136268 %). Art. 13 on 100,000,000: 30 %.
// Surcharges 50 % on service 1 (ten), 20 % on 2 (four), none on 4.
//  1: 100,000,000 x 14.056541 x 0.02 / 100 x 1.3 x 1.5 = 548,205.1 ->
//     548,205 (minimum 400,000 x 1.3 = 520,000);
//  2: x 0.0325 / 100 x 1.3 x 1.2 = 712,666.6 -> 712,666 (minimum 650,000);
//  4: x 0.15 / 100 x 1.3 = 2,741,025.5 -> 2,741,025 (minimum 1,950,000).
//  Total 4,001,896; in Euro 4,001,896 / 1936.27 = 2,066.81.
// In Euro, designed 40,000.00 and executed 50,000.00: base 2 50,000.00 =
// 96,813,500 Lire, P 14.2072624.. -> 14,207262 %; art. 13 30 %.
//  1: 50,000.00 x 14.207262 x 0.02 / 100 x 1.3 x 1.5 = 277.0416.. -> 277.04
//     (minimum 206.58 x 1.3 = 268.55);
//  2: x 0.0325 / 100 x 1.3 x 1.2 = 360.1540.. -> 360.15 (minimum 335.69);
//  4: x 0.15 / 100 x 1.3 = 1,385.2080.. -> 1,385.20 (minimum 1,007.09).
//  Total 2,022.39.
TEST_F(ParcellaSIC, SC2ProgettoSullaBaseDue) {
    struct Caso {
        bool lire;
        const char *progetto, *eseguito, *importi, *percentuale;
        const char* onorari[3];
        const char *totale, *euro;
    };
    // clang-format off
    const Caso casi[] = {
        {true, "80.000.000", "100.000.000", "80000000,100000000", "14,056541%", {"548.205", "712.666", "2.741.025"},
         "4.001.896", "2.066,81"},
        {false, "40.000,00", "50.000,00", "40000,50000", "14,207262%", {"277,04", "360,15", "1.385,20"}, "2.022,39", ""},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lire ? "Lire" : "Euro");
        Prepara("SC2", c.lire);
        Atteso atteso(c.lire);
        atteso.Intestazione(kFrase, kSpecifica);
        Lotto1(atteso, "3/b", c.progetto, c.eseguito).Compensi("30", c.eseguito).Onorari();
        const std::string percentuale = c.percentuale;
        const auto servizio = [&](const std::string& titolo, const std::string& rigaAliquota,
                                  const std::string& fattori, const char* onorario) {
            atteso.riga(titolo);
            Blocco1(atteso, "3/b      D.M. 4-aprile-2001 ", c.eseguito,
                    {{"  - Percentuale Tab. A = " + percentuale, c.eseguito}}, rigaAliquota,
                    {{"    " + percentuale + fattori, onorario}});
        };
        servizio("PRIME INDICAZIONI E PRESCRIZIONI", "  - Aliquota = 0,02     Maggiorazione = 50%",
                 " x 0,02 x " + std::string(c.eseguito) + " x 1,5 x 1,3 =", c.onorari[0]);
        servizio("RESPONSABILE DEI LAVORI IN FASE DI PROGETTO( Artt. 3-6 )",
                 "  - Aliquota = 0,0325   Maggiorazione = 20%",
                 " x 0,0325 x " + std::string(c.eseguito) + " x 1,2 x 1,3 =", c.onorari[1]);
        servizio("COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )", "  - Aliquota = 0,15",
                 " x 0,15 x " + std::string(c.eseguito) + " x 1,3 =", c.onorari[2]);
        atteso.Totali(c.totale, c.euro);
        EXPECT_EQ(
            Calcola("\"CONSUNTIVA\",1,1\r\n1,1\r\n6\r\n\"3\",\"b\",\"6\"," + std::string(c.importi) +
                    "\r\n\"11010\",\"11111111111111000000" + std::string(30, '0') + "\",\"000000\"\r\n0,0,\"\",1\r\n"),
            atteso.Byte());
    }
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
