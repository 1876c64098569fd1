// The works-accounting fee on screen: the lotto list, the table of a
// calculation byte for byte, and the states between insertions and
// calculations.
#include "contabilita_lavori.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velto::ContabilitaLavori;

const char* const kPeriodo3 = "3 - Tariffa 1976 ( dal 06/05/76 al 18/07/81 )";
const char* const kPeriodo5 = "5 - Tariffa 1987 ( dopo lo 01/07/87 )";
const char* const kCoeff070 = "0.70 - TUTTI I LAVORI ad eccezione di";
const char* const kCoeff100 = "1.00 - NORMALI LAVORI EDILI";
const char* const kCoeff120 = "1.20 - AGGIUNTE ED AMPLIAMENTI";

const std::string kTestata = "                           LAVORI          ONORARI";
const std::string kUguali = "\n                  ===============    ==============";

TEST(ContabilitaLavori, ElencoDelLotto) {
    ContabilitaLavori c;
    EXPECT_EQ(c.Inserisci(kPeriodo5, kCoeff070, 1000000, false), ContabilitaLavori::Inserimento::Inserito);
    EXPECT_EQ(c.TestoLotti,
              "\nLOTTO n° 1\nTariffa      : 5 - Tariffa 1987\nCoefficiente : 0.70\nImporto      : 1.000.000");
    EXPECT_EQ(c.NumeroLotto, 2);
    EXPECT_EQ(c.Lotti[1].Tariffa, 5);
    EXPECT_EQ(c.Lotti[1].Coefficiente, 0.7);
    // Euro amounts are cut to the cent they show.
    EXPECT_EQ(c.Inserisci(kPeriodo5, kCoeff070, 12.349, true), ContabilitaLavori::Inserimento::Inserito);
    EXPECT_EQ(c.TestoImporto, "12,34");
    EXPECT_EQ(c.Lotti[2].Importo, 12.34);
}

// Period 5, coefficient 1, 30,000,000 Lire: brackets of 5, 15 and 10 million
// at 0.966, 0.8855 and 0.805 x 1.9044, cut to five decimals: 1.83965,
// 1.68634, 1.53304. Fees 5e6 x 1.83965 / 100 = 91,982.5 -> 91.982;
// 15e6 x 1.68634 / 100 = 252,951; 10e6 x 1.53304 / 100 = 153,304.
// Total 498,237.
TEST(ContabilitaLavori, UnLottoInLire) {
    ContabilitaLavori c;
    c.Inserisci(kPeriodo5, kCoeff100, 30000000, false);
    EXPECT_EQ(c.Calcola(false), ContabilitaLavori::Calcolo::Eseguito);
    EXPECT_EQ(c.TestoRisultati, kTestata +
                                    "\n 1,83965% x 1,00 x       5.000.000 =          91.982"
                                    "\n 1,68634% x 1,00 x      15.000.000 =         252.951"
                                    "\n 1,53304% x 1,00 x      10.000.000 =         153.304" +
                                    kUguali + "\n         TOTALI        30.000.000           498.237");
    EXPECT_EQ(c.NumeroLotto, 1);
    EXPECT_TRUE(c.CalcoloEseguito);
}

// 8,000,000 at period 3 (x 1.3225), coefficient 1.20: 0.966 x 1.3225 ->
// 1.27753, 5e6 x 1.2 x 1.27753 / 100 = 76,651.8 -> 76.651; 0.8855 x 1.3225 ->
// 1.17107, 3e6 x 1.2 x 1.17107 / 100 = 42,158.52 -> 42.158. Then 20,000,000 at
// period 5, coefficient 0.70, from the running 8,000,000: 12e6 of bracket 2,
// 12e6 x 0.7 x 1.68634 / 100 = 141,652.56 -> 141.652; 8e6 of bracket 3,
// 8e6 x 0.7 x 1.53304 / 100 = 85,850.24 -> 85.850. Total 346,311.
TEST(ContabilitaLavori, DueLottiInLire) {
    ContabilitaLavori c;
    c.Inserisci(kPeriodo3, kCoeff120, 8000000, false);
    c.Inserisci(kPeriodo5, kCoeff070, 20000000, false);
    c.Calcola(false);
    EXPECT_EQ(c.TestoRisultati, kTestata +
                                    "\n 1,27753% x 1,20 x       5.000.000 =          76.651"
                                    "\n 1,17107% x 1,20 x       3.000.000 =          42.158"
                                    "\n 1,68634% x 0,70 x      12.000.000 =         141.652"
                                    "\n 1,53304% x 0,70 x       8.000.000 =          85.850" +
                                    kUguali + "\n         TOTALI        28.000.000           346.311");
    EXPECT_EQ(c.NumeroLotto, 2);
    // A second calculation rebuilds the same table and keeps the counter.
    const std::string prima = c.TestoRisultati;
    c.Calcola(false);
    EXPECT_EQ(c.TestoRisultati, prima);
    EXPECT_EQ(c.NumeroLotto, 2);
}

// 20,000.00 Euro: 2,582.28 x 1.83965 / 100 = 47.505 -> 47,50;
// 10,329.14 - 2,582.28 = 7,746.86 x 1.68634 / 100 = 130.637 -> 130,63;
// 20,000 - 10,329.14 = 9,670.86 x 1.53304 / 100 = 148.258 -> 148,25.
// Total 326,38. No leading blank on the fee lines.
TEST(ContabilitaLavori, UnLottoInEuro) {
    ContabilitaLavori c;
    c.Inserisci(kPeriodo5, kCoeff100, 20000, true);
    c.Calcola(true);
    EXPECT_EQ(c.TestoRisultati, kTestata +
                                    "\n1,83965% x 1,00 x        2.582,28 =           47,50"
                                    "\n1,68634% x 1,00 x        7.746,86 =          130,63"
                                    "\n1,53304% x 1,00 x        9.670,86 =          148,25" +
                                    kUguali + "\n         TOTALI         20.000,00            326,38");
}

// A total wider than its column is shown whole.
TEST(ContabilitaLavori, TotaleLargoIntero) {
    ContabilitaLavori c;
    c.Inserisci(kPeriodo5, kCoeff100, 999999999999, false);
    c.Inserisci(kPeriodo5, kCoeff100, 999999999999, false);
    c.Calcola(false);
    EXPECT_NE(c.TestoRisultati.find("TOTALI   1.999.999.999.998   "), std::string::npos) << c.TestoRisultati;
}

TEST(ContabilitaLavori, ImportoNulloRifiutato) {
    ContabilitaLavori c;
    EXPECT_EQ(c.Inserisci(kPeriodo5, kCoeff100, 0, false), ContabilitaLavori::Inserimento::ImportoNullo);
    EXPECT_EQ(c.NumeroLotto, 1);
    EXPECT_TRUE(c.TestoLotti.empty());
}

TEST(ContabilitaLavori, VentunesimoLottoMaiMemorizzato) {
    ContabilitaLavori c;
    for (int i = 0; i < 20; ++i) c.Inserisci(kPeriodo5, kCoeff100, 1000, false);
    EXPECT_EQ(c.NumeroLotto, 21);
    EXPECT_TRUE(c.AlLimite());
    const std::string elenco = c.TestoLotti;
    EXPECT_EQ(c.Inserisci(kPeriodo5, kCoeff100, 1000, false), ContabilitaLavori::Inserimento::Limite);
    EXPECT_EQ(c.NumeroLotto, 21);
    EXPECT_EQ(c.TestoLotti, elenco);
    // Calculated, the 20 lotti are no longer at the limit; a further
    // insertion would be a 21st and is refused as well.
    c.Calcola(false);
    EXPECT_EQ(c.NumeroLotto, 20);
    EXPECT_FALSE(c.AlLimite());
    EXPECT_EQ(c.Inserisci(kPeriodo5, kCoeff100, 1000, false), ContabilitaLavori::Inserimento::Limite);
    EXPECT_TRUE(c.Riparti());
    EXPECT_EQ(c.NumeroLotto, 1);
    EXPECT_TRUE(c.TestoLotti.empty());
    EXPECT_TRUE(c.TestoRisultati.empty());
}

TEST(ContabilitaLavori, RipartenzaSoloDopoUnCalcolo) {
    ContabilitaLavori c;
    c.Inserisci(kPeriodo5, kCoeff100, 1000, false);
    EXPECT_FALSE(c.Riparti());
    EXPECT_EQ(c.NumeroLotto, 2);
}

// An insertion after a calculation, with no restart between, appends under
// the next number: nothing listed is lost, the next calculation covers all.
TEST(ContabilitaLavori, InserimentoDopoIlCalcoloAccoda) {
    ContabilitaLavori c;
    c.Inserisci(kPeriodo5, kCoeff100, 5000000, false);
    c.Calcola(false);
    EXPECT_EQ(c.Inserisci(kPeriodo5, kCoeff100, 25000000, false), ContabilitaLavori::Inserimento::Inserito);
    EXPECT_FALSE(c.CalcoloEseguito);
    EXPECT_TRUE(c.TestoRisultati.empty());
    EXPECT_NE(c.TestoLotti.find("LOTTO n° 2"), std::string::npos);
    EXPECT_EQ(c.NumeroLotto, 3);
    c.Calcola(false);
    EXPECT_EQ(c.NumeroLotto, 2);
    EXPECT_NE(c.TestoRisultati.find("30.000.000"), std::string::npos);
}

// With no lotto listed neither currency computes; the counter stays at 1.
TEST(ContabilitaLavori, CalcoloSenzaLotti) {
    for (const bool euro : {false, true}) {
        ContabilitaLavori c;
        EXPECT_EQ(c.Calcola(euro), ContabilitaLavori::Calcolo::ListaVuota);
        EXPECT_EQ(c.NumeroLotto, 1);
        EXPECT_TRUE(c.CalcoloEseguito);
        EXPECT_TRUE(c.TestoRisultati.empty());
        EXPECT_TRUE(c.Riparti());
        EXPECT_EQ(c.NumeroLotto, 1);
    }
}

}  // namespace
