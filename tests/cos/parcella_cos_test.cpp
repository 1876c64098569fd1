// Whole statements of static-testing cases against tariff files of the
// test's own. Every figure is derived by hand in the comments. Unless a
// test says otherwise the accessory compensations are "CALCOLATA" at 30 %
// for every amount: multiplier 1.3, text " x 1,3". Lire fees are cut to the
// lira, Euro fees to the cent; Euro values of Lire totals are LireInEuro's
// (half up on the third decimal).
#include "parcella_cos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "avvisi_esempio.h"
#include "errore_file.h"
#include "esempi_distribuiti.h"
#include "parcella_atteso.h"
#include "tariffa_prova.h"

namespace velto::test {
namespace {

const std::string kFrase = "per le prestazioni di collaudo statico relative a :";
const std::string kRevisione = " Compenso per revisione calcoli di stabilità ( art. 19-f )";
// 1 % at every amount.
const std::string kPiatta = TabellaProva("PERCENTUALE", "0", "0", {{"0", "0"}, {"100000000", "1"}, {"200000000", "1"}});
// A fee of 2,000,000 up to 100,000,000 Lire rising to 4,000,000 at 300,000,000.
const std::string kOnorario =
    TabellaProva("ONORARIO", "500000", "0", {{"0", "0"}, {"100000000", "2000000"}, {"300000000", "4000000"}});

// The tariff file of `codice` with the five tables given, period 1 first.
void Tariffa(const std::string& codice, const std::array<std::string, 5>& tabelle, const std::string& passo = "0") {
    std::string testo;
    for (const std::string& tabella : tabelle) testo += tabella;
    ScriviByte(codice + ".CFG",
               TariffaProva({"Primo", "Secondo", "Terzo", "Quarto", "Quinto"},
                            {"Maggiorazione A", "Maggiorazione B", "Riduzione C", "Variazione D", "Variazione E"},
                            {"", "", "", "", ""}, passo, testo));
}

// A case file without revision: the period amounts and the variations as
// written in it, the total their sum.
std::string Caso(const std::string& totale, const std::string& periodi, const std::string& variazioni = "0,0,0,0,0") {
    return totale + "\r\n" + periodi + "\r\n" + variazioni + "\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n";
}

class ParcellaCOS : public ProvaParcella {
protected:
    void Prepara(bool lire, const std::string& codice = "CS1") { ProvaParcella::Prepara(codice, lire); }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaCOS); }
    // Accessory compensations of multiplier 1, with no text and no section.
    static void SenzaCompensi() {
        Gen.CriterioCompensi = "ASSEGNATA";
        Gen.PercCompensiAssegnata = 0;
    }
    static Atteso& Importi(Atteso& atteso, const std::string& totale) {
        return atteso.Intestazione(kFrase, kSpecifica).lavori("IMPORTO TOTALE OPERE COLLAUDATE ", totale, 1);
    }
    // A period's item, its amount and the heading of its fee.
    static Atteso& Periodo(Atteso& atteso, int n, const std::string& nome, const std::string& importo) {
        return atteso.riga(std::to_string(n) + " - Periodo tariffario n. " + nome)
            .lavori("Importo Strutture Collaudate", importo);
    }
    static Atteso& Applicazione(Atteso& atteso, const std::string& percentuale, const std::string& su) {
        return atteso.su(" % d'applicazione  = " + percentuale, su);
    }
    static Atteso& Onorario(Atteso& atteso, const std::string& voce, const std::string& importo) {
        return atteso.riga(" Onorario Collaudo Statico").voce(" " + voce, importo);
    }
};

// "ONORARIO" table at a total of 200,000,000: halfway from 2,000,000 to
// 4,000,000, H = 3,000,000. One period takes it whole, M x H = 3,900,000;
// variations of 10 and -10 add up to 0 and print nothing. Two periods of
// 50,000,000 and 150,000,000 take 3,000,000 x 1/4 = 750,000 and x 3/4 =
// 2,250,000, x 1.3 = 975,000 and 2,925,000, together 3,900,000 again.
// 3,900,000 Lire = 2,014.1819.. Euro.
TEST_F(ParcellaCOS, TabellaOnorarioConUnoEDuePeriodi) {
    Prepara(true);
    Tariffa("CS1", {kOnorario, kOnorario, kPiatta, kPiatta, kPiatta});
    Atteso uno(true);
    Importi(uno, "200.000.000").Compensi("30", "200.000.000").Onorari();
    Periodo(uno, 1, "Primo", "200.000.000");
    Onorario(uno, "3.000.000 x 1,3 =", "3.900.000").Totali("3.900.000", "2.014,18");
    EXPECT_EQ(Calcola(Caso("200000000", "200000000,0,0,0,0", "10,-10,0,0,0")), uno.Byte());

    Prepara(true);
    Atteso due(true);
    Importi(due, "200.000.000").Compensi("30", "200.000.000").Onorari();
    Periodo(due, 1, "Primo", "50.000.000");
    Onorario(due, "750.000 x 1,3 =", "975.000");
    Periodo(due, 2, "Secondo", "150.000.000");
    Onorario(due, "2.250.000 x 1,3 =", "2.925.000").Totali("3.900.000", "2.014,18");
    EXPECT_EQ(Calcola(Caso("200000000", "50000000,150000000,0,0,0")), due.Byte());
}

// A percentage table covering the period, in its five lines: 2 % at
// 100,000,000 falling to 1 % at 300,000,000 gives 1,5 % at 200,000,000;
// 1.5 x 200,000,000 / 100 x 1.3 = 3,900,000.
TEST_F(ParcellaCOS, TabellaPercentualeCheCopreIlPeriodo) {
    Prepara(true);
    Tariffa("CS1",
            {kPiatta, TabellaProva("PERCENTUALE", "0", "0", {{"0", "0"}, {"100000000", "2"}, {"300000000", "1"}}),
             kPiatta, kPiatta, kPiatta});
    Atteso atteso(true);
    Importi(atteso, "200.000.000").Compensi("30", "200.000.000").Onorari();
    Periodo(atteso, 1, "Secondo", "200.000.000");
    Applicazione(atteso, "1,5%", "200.000.000");
    Onorario(atteso, "1,5% x 200.000.000 x 1,3 =", "3.900.000").Totali("3.900.000", "2.014,18");
    EXPECT_EQ(Calcola(Caso("200000000", "0,200000000,0,0,0")), atteso.Byte());
}

// The minimum is the whole case's. One period of 100,000,000 at 2 %:
// 2,000,000 is below the minimum 3,000,000, which is charged (x 1.3 =
// 3,900,000) without a percentage line.
TEST_F(ParcellaCOS, MinimoConUnPeriodo) {
    Prepara(true);
    Tariffa("CS1", {kPiatta, kPiatta,
                    TabellaProva("PERCENTUALE", "3000000", "0", {{"0", "0"}, {"100000000", "2"}, {"300000000", "1"}}),
                    kPiatta, kPiatta});
    Atteso atteso(true);
    Importi(atteso, "100.000.000").Compensi("30", "100.000.000").Onorari();
    Periodo(atteso, 1, "Terzo", "100.000.000");
    Onorario(atteso, "3.000.000 x 1,3 =", "3.900.000").Totali("3.900.000", "2.014,18");
    EXPECT_EQ(Calcola(Caso("100000000", "0,0,100000000,0,0")), atteso.Byte());
}

// Two periods of 10,000,000 and 90,000,000 at 1 % (multiplier 1). With a
// minimum of 500,000 the case's fee 1,000,000 is above it: each period its
// own 1 %, 100,000 and 900,000 (not the minimum's share 50,000 and 450,000).
// With a minimum of 3,000,000 each period takes its share of it: 300,000
// and 2,700,000. 1,000,000 Lire = 516.4569 Euro, 3,000,000 = 1,549.3707.
TEST_F(ParcellaCOS, MinimoConDuePeriodi) {
    for (const bool sopra : {false, true}) {
        SCOPED_TRACE(sopra);
        Prepara(true);
        SenzaCompensi();
        const std::string tabella = TabellaProva("PERCENTUALE", sopra ? "3000000" : "500000", "0",
                                                 {{"0", "0"}, {"100000000", "1"}, {"200000000", "1"}});
        Tariffa("CS1", {kPiatta, tabella, tabella, kPiatta, kPiatta});
        Atteso atteso(true);
        Importi(atteso, "100.000.000").Onorari();
        Periodo(atteso, 1, "Secondo", "10.000.000");
        if (sopra) {
            Onorario(atteso, "300.000 =", "300.000");
        } else {
            Applicazione(atteso, "1%", "100.000.000");
            Onorario(atteso, "1% x 10.000.000 =", "100.000");
        }
        Periodo(atteso, 2, "Terzo", "90.000.000");
        if (sopra) {
            Onorario(atteso, "2.700.000 =", "2.700.000").Totali("3.000.000", "1.549,37");
        } else {
            Applicazione(atteso, "1%", "100.000.000");
            Onorario(atteso, "1% x 90.000.000 =", "900.000").Totali("1.000.000", "516,46");
        }
        EXPECT_EQ(Calcola(Caso("100000000", "0,10000000,90000000,0,0")), atteso.Byte());
    }
}

// Beyond the last point. With an excess percentage of 0,5: 29,000,000 is
// the last point (1 %), so the fee splits at the next-to-last, 20,000,000:
// (20,000,000 x 1 / 100 + 9,000,000 x 0.5 / 100) x 1.3 = 245,000 x 1.3 =
// 318,500, whose label of 44 characters takes the fee after one blank
// (318,500 Lire = 164.4915 Euro). Without an excess percentage the line
// through the last two points goes on: 2 - 1.5 = 0,5 % at 250,000,000,
// 0.5 x 250,000,000 / 100 x 1.3 = 1,625,000 (839.2424 Euro).
TEST_F(ParcellaCOS, OltreLUltimoPunto) {
    Prepara(true);
    Tariffa("CS1", {kPiatta, kPiatta, kPiatta,
                    TabellaProva("PERCENTUALE", "0", "0.5",
                                 {{"0", "0"}, {"10000000", "2"}, {"20000000", "1.5"}, {"29000000", "1"}}),
                    TabellaProva("PERCENTUALE", "0", "0", {{"0", "0"}, {"100000000", "2"}, {"200000000", "1"}})});
    Atteso eccedenza(true);
    Importi(eccedenza, "29.000.000").Compensi("30", "29.000.000").Onorari();
    Periodo(eccedenza, 1, "Quarto", "29.000.000");
    Applicazione(eccedenza, "1%", "20.000.000");
    Applicazione(eccedenza, "0,5%", "9.000.000");
    eccedenza.riga(" Onorario Collaudo Statico")
        .riga(" (1% x 20.000.000 + 0,5% x 9.000.000) x 1,3 = " + eccedenza.Colonna("318.500", 14))
        .Totali("318.500", "164,49");
    EXPECT_EQ(Calcola(Caso("29000000", "0,0,0,29000000,0")), eccedenza.Byte());

    Prepara(true);
    Atteso estrapolata(true);
    Importi(estrapolata, "250.000.000").Compensi("30", "250.000.000").Onorari();
    Periodo(estrapolata, 1, "Quinto", "250.000.000");
    Applicazione(estrapolata, "0,5%", "250.000.000");
    Onorario(estrapolata, "0,5% x 250.000.000 x 1,3 =", "1.625.000").Totali("1.625.000", "839,24");
    EXPECT_EQ(Calcola(Caso("250000000", "0,0,0,0,250000000")), estrapolata.Byte());
}

// Amounts in periods 2 and 5 only: items "1 -" and "2 -", the variations
// "3 -". 1 % of 100,000,000 each (multiplier 1): 1,000,000 + 1,000,000;
// 10 % of 2,000,000 = 200,000; total 2,200,000 = 1,136.2051 -> 1.136,21 Euro.
TEST_F(ParcellaCOS, NumerazioneDeiPeriodiEVariazioni) {
    Prepara(true);
    SenzaCompensi();
    Tariffa("CS1", {kPiatta, kPiatta, kPiatta, kPiatta, kPiatta});
    Atteso atteso(true);
    Importi(atteso, "200.000.000").Onorari();
    Periodo(atteso, 1, "Secondo", "100.000.000");
    Applicazione(atteso, "1%", "200.000.000");
    Onorario(atteso, "1% x 100.000.000 =", "1.000.000");
    Periodo(atteso, 2, "Quinto", "100.000.000");
    Applicazione(atteso, "1%", "200.000.000");
    Onorario(atteso, "1% x 100.000.000 =", "1.000.000")
        .riga("3 - Variazioni sull'Onorario Base")
        .riga(" Maggiorazione A 10%")
        .voce(" 0,1 x 2.000.000 =", "200.000")
        .Totali("2.200.000", "1.136,21");
    EXPECT_EQ(Calcola(Caso("200000000", "0,100000000,0,0,100000000", "10,0,0,0,0")), atteso.Byte());
}

// A reduction is rounded down to the lira: -12.5 % of 1,000,001 is
// -125,000.125 -> -125,001. Total 875,000 = 451.8998 -> 451,90 Euro.
TEST_F(ParcellaCOS, RiduzioneArrotondataPerDifetto) {
    Prepara(true);
    SenzaCompensi();
    Tariffa("CS1",
            {TabellaProva("ONORARIO", "0", "0", {{"0", "0"}, {"100000000", "1000001"}, {"200000000", "1000001"}}),
             kPiatta, kPiatta, kPiatta, kPiatta});
    Atteso atteso(true);
    Importi(atteso, "100.000.000").Onorari();
    Periodo(atteso, 1, "Primo", "100.000.000");
    Onorario(atteso, "1.000.001 =", "1.000.001")
        .riga("2 - Variazioni sull'Onorario Base")
        .riga(" Riduzione C -12,5%")
        .voce(" -0,125 x 1.000.001 =", "-125.001")
        .Totali("875.000", "451,90");
    EXPECT_EQ(Calcola(Caso("100000000", "100000000,0,0,0,0", "0,0,-12.5,0,0")), atteso.Byte());
}

// A rounding step of 1,000 Lire (multiplier 1). Lire: 1 % of 123,456,789 =
// 1,234,567 -> 1,235,000; 10 % of it 123,500 -> 123,000 (a half step goes
// down); -10.5 % = -129,675, rounded on its magnitude -> -130,000. Total
// 1,228,000 = 634.2090 -> 634,21 Euro.
TEST_F(ParcellaCOS, PassoDiArrotondamentoInLire) {
    Prepara(true);
    SenzaCompensi();
    Tariffa("CS1", {kPiatta, kPiatta, kPiatta, kPiatta, kPiatta}, "1000");
    Atteso atteso(true);
    Importi(atteso, "123.456.789").Onorari();
    Periodo(atteso, 1, "Quinto", "123.456.789");
    Applicazione(atteso, "1%", "123.456.789");
    Onorario(atteso, "1% x 123.456.789 = ( arrot. )", "1.235.000")
        .riga("2 - Variazioni sull'Onorario Base")
        .riga(" Maggiorazione A 10%")
        .voce(" 0,1 x 1.235.000 = ( arrot. )", "123.000")
        .riga(" Maggiorazione B -10,5%")
        .voce(" -0,105 x 1.235.000 = ( arrot. )", "-130.000")
        .Totali("1.228.000", "634,21");
    EXPECT_EQ(Calcola(Caso("123456789", "0,0,0,0,123456789", "10,-10.5,0,0,0")), atteso.Byte());
}

// The step is in Lire also in Euro: 1 % of 100,000.00 Euro = 1,000.00 =
// 1,936,270 Lire -> 1,936,000 -> 999.8605 -> 999,86 Euro; 10 % of it,
// 99.986 Euro = 193,601.9 -> 193,602 Lire -> 194,000 -> 100.1926 -> 100,19.
TEST_F(ParcellaCOS, PassoDiArrotondamentoInEuro) {
    Prepara(false);
    SenzaCompensi();
    Tariffa("CS1", {kPiatta, kPiatta, kPiatta, kPiatta, kPiatta}, "1000");
    Atteso atteso(false);
    Importi(atteso, "100.000,00").Onorari();
    Periodo(atteso, 1, "Quinto", "100.000,00");
    Applicazione(atteso, "1%", "100.000,00");
    Onorario(atteso, "1% x 100.000,00 = ( arrot. )", "999,86")
        .riga("2 - Variazioni sull'Onorario Base")
        .riga(" Maggiorazione A 10%")
        .voce(" 0,1 x 999,86 = ( arrot. )", "100,19")
        .Totali("1.100,05");
    EXPECT_EQ(Calcola(Caso("100000", "0,0,0,0,100000", "10,0,0,0,0")), atteso.Byte());
}

// The revision under "CS1", after a period-5 fee of 1 % of 100,000,000 x
// 1.3 = 1,300,000. Tab. A of class 1/a: at 5,000,000,000 Lire 1.6905 x
// 1.9044 = 3,2193882 % (8 decimals); above it the last raise is left out:
// 1.6905 x 1.587 = 2,6828235 %, also for period 4 above it. Factor of 1/a
// 0,25. Each fee: amount x 0.2 x percentage x factor / 100 x 1.3, cut.
//  lot 1, 5,000,000,001 in period 5: split; 5,000,000,000 at 3.2193882:
//    1e9 x 3.2193882 x 0.25 / 100 x 1.3 = 10,463,011.65 -> 10,463,011;
//    1 at 2.6828235: 0.0017.. -> 0.
//  lot 2, 5,000,000,000: not split, 10,463,011.
//  lot 3, 3,000,000,000 in period 4 and in period 5, lot total
//    6,000,000,000: period 4 at 2.6828235: 6e8 x 2.6828235 x 0.25 / 100 x
//    1.3 = 5,231,505.825 -> 5,231,505; period 5 split on the lot's running
//    amount: 2,000,000,000 below the threshold at 3.2193882 = 4,185,204.66
//    -> 4,185,204, 1,000,000,000 at 2.6828235 = 1,743,835.275 -> 1,743,835.
//  lot 4, 7/b in period 3, 100,000,000: Tab. A 2.8175 x 1.3225 =
//    3.72614375 -> 3,726143 (6 decimals); factor 0,135: 2e7 x 3.726143 x
//    0.135 / 100 x 1.3 = 130,787.61 -> 130,787.
// Revision 32,217,353; total 33,517,353 = 17,310.2681 -> 17.310,27 Euro.
TEST_F(ParcellaCOS, RevisioneDeiCalcoliCS1) {
    Prepara(true);
    Tariffa("CS1", {kPiatta, kPiatta, kPiatta, kPiatta, kPiatta});
    Atteso atteso(true);
    Importi(atteso, "100.000.000").Compensi("30", "100.000.000").Onorari();
    Periodo(atteso, 1, "Quinto", "100.000.000");
    Applicazione(atteso, "1%", "100.000.000");
    Onorario(atteso, "1% x 100.000.000 x 1,3 =", "1.300.000").riga("2 -" + kRevisione);
    const auto elemento = [&](int k, const std::string& classe, const std::string& decreto,
                              const std::string& importo) {
        atteso.riga("  " + std::to_string(k) + " - CLASSE/CATEGORIA    " + classe + "      " + decreto)
            .lavori("  - Importo dei Lavori verificati", importo, 3);
    };
    const auto percentuale = [&](const std::string& inizio, const std::string& testo, const std::string& su) {
        atteso.su(inizio + testo, su);
    };
    elemento(1, "1/a", "D.M. 11-giugno-1987", "5.000.000.001");
    percentuale(" % Prog. (Tab. A) = ", "3,2193882%", "5.000.000.000");
    percentuale(" % Prog. (Tab. A) = ", "2,6828235%", "1");
    atteso.voce(" 0,20 x 0,25 x 3,2193882% x 5.000.000.000 x 1,3 =", "10.463.011")
        .voce(" 0,20 x 0,25 x 2,6828235% x             1 x 1,3 =", "0");
    elemento(2, "1/a", "D.M. 11-giugno-1987", "5.000.000.000");
    percentuale("  % Prog. (Tab. A) = ", "3,2193882%", "5.000.000.000");
    atteso.voce(" 0,20 x 0,25 x 3,2193882% x 5.000.000.000 x 1,3 =", "10.463.011");
    elemento(3, "1/a", "D.M. 29-giugno-1981", "3.000.000.000");
    percentuale("  % Prog. (Tab. A) = ", "2,6828235%", "6.000.000.000");
    atteso.voce(" 0,20 x 0,25 x 2,6828235% x 3.000.000.000 x 1,3 =", "5.231.505");
    elemento(4, "1/a", "D.M. 11-giugno-1987", "3.000.000.000");
    percentuale(" % Prog. (Tab. A) = ", "3,2193882%", "5.000.000.000");
    percentuale(" % Prog. (Tab. A) = ", "2,6828235%", "1.000.000.000");
    atteso.voce(" 0,20 x 0,25 x 3,2193882% x 2.000.000.000 x 1,3 =", "4.185.204")
        .voce(" 0,20 x 0,25 x 2,6828235% x 1.000.000.000 x 1,3 =", "1.743.835");
    elemento(5, "7/b", "D.M. 13-aprile-1976", "100.000.000");
    percentuale("  % Prog. (Tab. A) = ", "3,726143%", "100.000.000");
    atteso.voce(" 0,20 x 0,135 x 3,726143% x 100.000.000 x 1,3 =", "130.787").Totali("33.517.353", "17.310,27");
    EXPECT_EQ(Calcola("100000000\r\n0,0,0,0,100000000\r\n0,0,0,0,0\r\n\"SI\"\r\n4,5\r\n1,1\r\n1,2\r\n2,4\r\n1,5\r\n"
                      "5\r\n5\r\n4\r\n5\r\n3\r\n"
                      "\"1\",\"a\",\"5\",5000000001\r\n\"1\",\"a\",\"5\",5000000000\r\n"
                      "\"1\",\"a\",\"4\",3000000000\r\n\"1\",\"a\",\"5\",3000000000\r\n"
                      "\"7\",\"b\",\"3\",100000000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "CS2": its own files and tables, a lot never split and named after the
// 2001 decree. Class 5 above 1,000,000,000 Lire is taken at it: 10^4.494862399
// x 1e9^-0.451353517 + 2 = 10^0.432680746 + 2 = 4.70820007.. (8 decimals);
// factor 0,06: 1.2e9 x 4.70820007 x 0.06 / 100 x 1.3 = 4,406,875.27 ->
// 4,406,875. Total 5,706,875 = 2,947.3549 -> 2.947,35 Euro.
TEST_F(ParcellaCOS, RevisioneDeiCalcoliCS2) {
    Prepara(true, "CS2");
    Tariffa("CS2", {kPiatta, "", "", "", ""});
    Atteso atteso(true);
    Importi(atteso, "100.000.000").Compensi("30", "100.000.000").Onorari();
    Periodo(atteso, 1, "Primo", "100.000.000");
    Applicazione(atteso, "1%", "100.000.000");
    Onorario(atteso, "1% x 100.000.000 x 1,3 =", "1.300.000")
        .riga("2 -" + kRevisione)
        .riga("  1 - CLASSE/CATEGORIA    5      D.M. 4-aprile-2001 ")
        .lavori("  - Importo dei Lavori verificati", "6.000.000.000", 3)
        .su("  % Prog. (Tab. A) = 4,70820007%", "6.000.000.000")
        .voce(" 0,20 x 0,06 x 4,70820007% x 6.000.000.000 x 1,3 =", "4.406.875")
        .Totali("5.706.875", "2.947,35");
    EXPECT_EQ(Calcola("100000000\r\n100000000,0,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n1\r\n"
                      "\"5\",\" \",\"1\",6000000000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Euro: 103,291.38 Euro = 200,000,000 Lire (200,000,000.35), at which the
// tables are read. "ONORARIO" in period 1: 3,000,000 Lire = 1,549.37 Euro,
// its half share 774.685 x 1.3 = 1,007.0905 -> 1.007,09. Period 2 at 1 %:
// 1,032.91 is below the minimum 3,000,000 Lire = 1,549.37 Euro, whose half
// share is the same 1.007,09. The revision lot of exactly 2.582.284,50 is
// the threshold itself, looked up at 5,000,000,000 Lire: 3,2193882 %;
// 2,582,284.50 x 0.2 x 3.2193882 x 0.25 / 100 x 1.3 = 5,403.694 -> 5.403,69.
// Total 2,014.18 + 5,403.69 = 7.417,87.
TEST_F(ParcellaCOS, InEuro) {
    Prepara(false);
    Tariffa("CS1", {kOnorario,
                    TabellaProva("PERCENTUALE", "3000000", "0", {{"0", "0"}, {"100000000", "1"}, {"200000000", "1"}}),
                    kPiatta, kPiatta, kPiatta});
    Atteso atteso(false);
    Importi(atteso, "103.291,38").Compensi("30", "103.291,38").Onorari();
    Periodo(atteso, 1, "Primo", "51.645,69");
    Onorario(atteso, "774,68 x 1,3 =", "1.007,09");
    Periodo(atteso, 2, "Secondo", "51.645,69");
    Onorario(atteso, "774,68 x 1,3 =", "1.007,09")
        .riga("3 -" + kRevisione)
        .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 11-giugno-1987")
        .lavori("  - Importo dei Lavori verificati", "2.582.284,50", 3)
        .su("  % Prog. (Tab. A) = 3,2193882%", "2.582.284,50")
        .voce(" 0,20 x 0,25 x 3,2193882% x 2.582.284,50 x 1,3 =", "5.403,69")
        .Totali("7.417,87");
    EXPECT_EQ(Calcola("103291.38\r\n51645.69,51645.69,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n5\r\n"
                      "\"1\",\"a\",\"5\",2582284.5\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// A total of 0: no multiplier and nothing divides by it; the variation and
// the revision print 0 as their formulas give (1/a at 1,000,000 Lire:
// 9.66 x 1.9044 = 18,3965 %, 4 decimals).
TEST_F(ParcellaCOS, TotaleZero) {
    Prepara(true);
    Tariffa("CS1", {kPiatta, kPiatta, kPiatta, kPiatta, kPiatta});
    Atteso atteso(true);
    Importi(atteso, "0")
        .Onorari()
        .riga("1 - Variazioni sull'Onorario Base")
        .riga(" Maggiorazione A 10%")
        .voce(" 0,1 x 0 =", "0")
        .riga("2 -" + kRevisione)
        .riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 11-giugno-1987")
        .lavori("  - Importo dei Lavori verificati", "1.000.000", 3)
        .su("  % Prog. (Tab. A) = 18,3965%", "1.000.000")
        .voce(" 0,20 x 0,25 x 18,3965% x 1.000.000 =", "0")
        .Totali("0", "0");
    EXPECT_EQ(Calcola("0\r\n0,0,0,0,0\r\n10,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n5\r\n"
                      "\"1\",\"a\",\"5\",1000000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// The statement on CS2.CFG as shipped tells it as an example read for the
// calculation, and is written.
TEST_F(ParcellaCOS, TabellaDiEsempioDettaPerIlCalcolo) {
    Prepara(true, "CS2");
    velto::test::CopiaEsempio("CS2.CFG");
    AvvisiEsempio avvisi;
    const std::string documento = Calcola(Caso("100000000", "100000000,0,0,0,0"));
    EXPECT_EQ(avvisi.avvisi, std::vector<std::string>{"CS2.CFG per il calcolo"});
    EXPECT_NE(documento.find("1 - Periodo tariffario n. D.M. 4-aprile-2001"), std::string::npos);
}

// A priced period whose table the file lacks, a malformed tariff file, a
// line beyond the last point that falls below 0 %: the message names the
// file, and no statement is written.
TEST_F(ParcellaCOS, FileTariffeCheNonServeIlCaso) {
    struct Prova {
        std::string tariffa;
        std::string periodi;
        const char* motivo;
    };
    const Prova prove[] = {
        {kPiatta + kPiatta, "0,0,100,0,0", "PERIODO TARIFFARIO 3"},
        {kPiatta + "\"PERCENTUALE\",\"c\",1,\"c\"", "100,0,0,0,0", "FUORI DAI LIMITI"},
        {TabellaProva("PERCENTUALE", "0", "0", {{"0", "0"}, {"100000000", "2"}, {"200000000", "1"}}),
         "350000000,0,0,0,0", "PERIODO TARIFFARIO 1"},
    };
    for (const Prova& caso : prove) {
        SCOPED_TRACE(caso.motivo);
        Prepara(true);
        ScriviByte("CS1.CFG", TariffaProva({"A", "B", "C", "D", "E"}, {"", "", "", "", ""}, {"", "", "", "", ""}, "0",
                                           caso.tariffa));
        try {
            Calcola(Caso("350000000", caso.periodi));
            ADD_FAILURE();
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.file(), "CS1.CFG");
            EXPECT_NE(errore.motivo().find(caso.motivo), std::string::npos) << errore.motivo();
        }
        Gen.CanaleDocumento.Scarta();
        EXPECT_FALSE(std::filesystem::exists("OUT_CS1.DOC"));
    }
}

}  // namespace
}  // namespace velto::test
