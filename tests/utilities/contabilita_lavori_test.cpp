// The works-accounting fee on screen: the lotto list, the table of a
// calculation byte for byte, and the states between insertions and
// calculations.
#include "contabilita_lavori.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

using velto::ContabilitaLavori;

const char* const kPeriodo3 = "3 - Tariffa 1976 ( dal 06/05/76 al 18/07/81 )";
const char* const kPeriodo5 = "5 - Tariffa 1987 ( dopo lo 01/07/87 )";
const char* const kCoeff070 = "0,70 - TUTTI I LAVORI ad eccezione dei lavori edili";
const char* const kCoeff100 = "1,00 - NORMALI LAVORI EDILI";
const char* const kCoeff120 = "1,20 - RIPARAZIONI E TRASFORMAZIONI";

const std::string kTestata = "                           LAVORI          ONORARI";
const std::string kUguali = "\n                  ===============    ==============";

// The coefficient list prices each type of building works as the
// statements' dialog does: 5,000,000 Lire in period 5, all in bracket 1 at
// 0.966 x 1.9044 -> 1,83965 %, times the entry's coefficient:
// 0.70 -> 64,387.75; 1.00 -> 91,982.5; 1.20 -> 110,379; 1.10 -> 101,180.75;
// 1.40 -> 128,775.5, each cut to the lira.
TEST(ContabilitaLavori, CoefficientiComeNellaParcella) {
    struct Voce {
        const char* testo;
        double coefficiente;
        const char* riga;
    };
    // clang-format off
    const Voce attese[] = {
        {"0,70 - TUTTI I LAVORI ad eccezione dei lavori edili", 0.70, " 1,83965% x 0,70 x       5.000.000 =          64.387"},
        {"1,00 - NORMALI LAVORI EDILI",           1.00, " 1,83965% x 1,00 x       5.000.000 =          91.982"},
        {"1,20 - RIPARAZIONI E TRASFORMAZIONI",   1.20, " 1,83965% x 1,20 x       5.000.000 =         110.379"},
        {"1,10 - AGGIUNTE ED AMPLIAMENTI",        1.10, " 1,83965% x 1,10 x       5.000.000 =         101.180"},
        {"1,40 - ORDINARIE MANUTENZIONI",         1.40, " 1,83965% x 1,40 x       5.000.000 =         128.775"},
    };
    // clang-format on
    const auto voci = ContabilitaLavori::VociCoefficiente();
    ASSERT_EQ(voci.size(), std::size(attese));
    for (std::size_t i = 0; i < voci.size(); ++i) {
        EXPECT_EQ(voci[i], attese[i].testo);
        ContabilitaLavori c;
        c.Inserisci(kPeriodo5, voci[i], 5000000, false);
        EXPECT_EQ(c.Lotti[1].Coefficiente, attese[i].coefficiente) << voci[i];
        EXPECT_EQ(c.TestoLotti.substr(c.TestoLotti.find("Coefficiente : ")),
                  std::string("Coefficiente : ") + std::string(attese[i].testo, 4) + "\nImporto      : 5.000.000");
        c.Calcola(false);
        EXPECT_EQ(c.TestoRisultati.substr(0, c.TestoRisultati.find(kUguali)), kTestata + "\n" + attese[i].riga)
            << voci[i];
    }
}

TEST(ContabilitaLavori, ElencoDelLotto) {
    ContabilitaLavori c;
    EXPECT_EQ(c.Inserisci(kPeriodo5, kCoeff070, 1000000, false), ContabilitaLavori::Inserimento::Inserito);
    EXPECT_EQ(c.TestoLotti,
              "\nLOTTO n° 1\nTariffa      : 5 - Tariffa 1987\nCoefficiente : 0,70\nImporto      : 1.000.000");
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
