// Whole statements of worked price-update cases. Every figure is derived by
// hand in the comments: Tab. A percentages of L. 143/1949 raised by the
// decrees (period 3 x 1.3225, period 4 x 1.587, period 5 x 1.9044; above
// 5,000,000,000 Lire the table's last point without the 1987 raise, x 1.587),
// cut to the decimals of their amount in Lire (6 up to 500,000,000, 7 up to
// 1,000,000,000, 8 up to 100,000,000,000); the update coefficient of the
// class; the method factor 0,2 or 0,4; fee = percentage x amount x
// coefficient x factor / 100 x art. 13 multiplier, cut to the lira as
// formed in Lire, to the cent as printed in Euro. CAC.CFG gives 30 % for
// every amount (multiplier 1,3).
#include "parcella_agp.h"
#include "errore_file.h"
#include "parcella_atteso.h"

namespace velto::test {
namespace {

class ParcellaAGP : public ProvaParcella {
protected:
    void Prepara(bool lire) { ProvaParcella::Prepara("AGP", lire); }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaAGP); }
};

// The heading's sentence and the first banner of the statement.
const std::string kFrase = "Per l'aggiornamento prezzi relativo a :";
const std::string kMetodologia = "================= METODOLOGIA DELL'AGGIORNAMENTO PREZZI ================";
// The method section of an update by simple percentage variations.
const std::string kSemplice = kMetodologia +
                              "\r\n"
                              "Aggiornamento in base a semplici variazioni percentuali dei \r\n"
                              "primitivi prezzi.\r\n";

// One lotto 1/a of 800,000,000 Lire, period 5, simple update by the author
// of the design, compensations "ASSEGNATA" at 0 %: multiplier 1, no art. 13
// section. A reduction of 10 % on the compensations shows them as 0.
TEST_F(ParcellaAGP, SempliceAggiornamentoSenzaCompensi) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    Gen.PercCompensiAssegnata = 0;
    // Tab. A 1/a at 800,000,000 (a point): 2.3828 x 1.9044 = 4.53780432 ->
    // 4,5378043 % (7 decimals).
    // Fee: 4.5378043 x 800,000,000 x 0.1 x 0.2 / 100 x 1 = 726,048.688 -> 726,048.
    // Fees 726,048, compensations 0: reduction 0, in Euro 726,048 / 1936.27 =
    // 374.972.. -> 374,97.
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, atteso.Colonna("800.000.000", 16)}})
        .testo(kSemplice)
        .Onorari()
        .riga("1 - CLASSE/CATEGORIA    1/a (tabelle del D.M. 11-giugno-1987)")
        .colonne({{1, " Percentuale tabella A = 4,5378043%"}, {40, " su  "}, {48, atteso.Colonna("800.000.000", 16)}})
        .voce(" 0,2 x 0,1 x 4,5378043% x 800.000.000 =", "726.048")
        .SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "726.048")
        .voce("Rid. del 10% Art.4 comma 12bis L. 155/89 sui Compensi", "0")
        .voce("TOTALE RIDOTTO", "726.048")
        .Competenze("726.048", "374,97");
    EXPECT_EQ(Calcola("\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",800000000\r\n10,0,\"\",3\r\n"),
              atteso.Byte());
}

// New price analyses (factor 0,4, one method line), period 4, one lotto of
// class 5, which has no category: the class alone in both lotto lines.
TEST_F(ParcellaAGP, NuoveAnalisiClasseCinque) {
    Prepara(true);
    // Art. 13 on 100,000,000: 30 %, multiplier 1,3.
    // Tab. A class 5 at 100,000,000 (a point): 3.6225 x 1.587 = 5.7489075 ->
    // 5,748907 % (6 decimals). Coefficient of class 5: 0,07.
    // Fee: 5.748907 x 100,000,000 x 0.07 x 0.4 / 100 x 1.3 = 209,260.2148 -> 209,260.
    // In Euro 209,260 / 1936.27 = 108.072.. -> 108,07.
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    5")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, atteso.Colonna("100.000.000", 16)}})
        .Compensi("30", "100.000.000")
        .riga(kMetodologia)
        .riga("Aggiornamento in base a nuove analisi prezzi")
        .Onorari()
        .riga("1 - CLASSE/CATEGORIA    5 (tabelle del D.M. 29-giugno-1981)")
        .colonne({{1, " Percentuale tabella A = 5,748907%"}, {40, " su  "}, {48, atteso.Colonna("100.000.000", 16)}})
        .voce(" 0,4 x 0,07 x 5,748907% x 100.000.000 x 1,3 =", "209.260")
        .Totali("209.260", "108,07");
    EXPECT_EQ(Calcola("\"NUOVE ANALISI\",\"NO\",\"4\",1\r\n\"5\",\" \",100000000\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// Period 5: a lotto of exactly 5,000,000,000 Lire is one part; one of
// 7,000,000,000 two, 5,000,000,000 at the percentage of 5,000,000,000 and
// 2,000,000,000 at the percentage of 7,000,000,000.
TEST_F(ParcellaAGP, PeriodoCinqueOltreIlLimiteDueParti) {
    Prepara(true);
    // Art. 13 on 12,000,000,000: 30 %, multiplier 1,3.
    // 1/a at 5,000,000,000: 1.6905 x 1.9044 = 3.21938820 -> 3,2193882 % (8 decimals);
    // above it: 1.6905 x 1.587 = 2.6828235 %.
    // 5,000,000,000: 3.2193882 x 5,000,000,000 x 0.1 x 0.2 / 100 x 1.3 = 4,185,204.66 -> 4,185,204.
    // 2,000,000,000: 2.6828235 x 2,000,000,000 x 0.1 x 0.2 / 100 x 1.3 = 1,395,068.22 -> 1,395,068.
    // Total 4,185,204 x 2 + 1,395,068 = 9,765,476; in Euro 5,043.453.. -> 5.043,45.
    Atteso atteso(true);
    const std::string L5 = atteso.Colonna("5.000.000.000", 16);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, L5}})
        .riga("2 - CLASSE/CATEGORIA    1/a")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, atteso.Colonna("7.000.000.000", 16)}})
        .Compensi("30", "12.000.000.000")
        .testo(kSemplice)
        .Onorari()
        .riga("1 - CLASSE/CATEGORIA    1/a (tabelle del D.M. 11-giugno-1987)")
        .colonne({{1, " Percentuale tabella A = 3,2193882%"}, {40, " su  "}, {48, L5}})
        .voce(" 0,2 x 0,1 x 3,2193882% x 5.000.000.000 x 1,3 =", "4.185.204")
        .riga("2 - CLASSE/CATEGORIA    1/a (tabelle del D.M. 11-giugno-1987)")
        .colonne({{1, " Percentuale tabella A = 3,2193882%"}, {40, " su  "}, {48, L5}})
        .voce(" 0,2 x 0,1 x 3,2193882% x 5.000.000.000 x 1,3 =", "4.185.204")
        .colonne({{1, " Percentuale tabella A = 2,6828235%"}, {40, " su  "}, {48, atteso.Colonna("2.000.000.000", 16)}})
        .voce(" 0,2 x 0,1 x 2,6828235% x 2.000.000.000 x 1,3 =", "1.395.068")
        .Totali("9.765.476", "5.043,45");
    EXPECT_EQ(Calcola("\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",2\r\n\"1\",\"a\",5000000000\r\n"
                      "\"1\",\"a\",7000000000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Period 4 has no threshold: 7,000,000,000 Lire is one part.
TEST_F(ParcellaAGP, PeriodoQuattroUnaSolaParte) {
    Prepara(true);
    // 1/a above 5,000,000,000 in period 4: 1.6905 x 1.587 = 2.6828235 %.
    // 2.6828235 x 7,000,000,000 x 0.1 x 0.2 / 100 x 1.3 = 4,882,738.77 -> 4,882,738;
    // in Euro 2,521.723.. -> 2.521,72.
    Atteso atteso(true);
    const std::string L7 = atteso.Colonna("7.000.000.000", 16);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, L7}})
        .Compensi("30", "7.000.000.000")
        .testo(kSemplice)
        .Onorari()
        .riga("1 - CLASSE/CATEGORIA    1/a (tabelle del D.M. 29-giugno-1981)")
        .colonne({{1, " Percentuale tabella A = 2,6828235%"}, {40, " su  "}, {48, L7}})
        .voce(" 0,2 x 0,1 x 2,6828235% x 7.000.000.000 x 1,3 =", "4.882.738")
        .Totali("4.882.738", "2.521,72");
    EXPECT_EQ(Calcola("\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"4\",1\r\n\"1\",\"a\",7000000000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Euro, period 5: the threshold is 2.582.284,50. A lotto of 3.000.000,00
// splits there; a lotto of exactly 2.582.284,50 does not, and both parts at
// the threshold take the percentage of 5,000,000,000 Lire, the amount it
// stands for (converted back it would be 5,000,000,009 Lire, above the limit).
TEST_F(ParcellaAGP, InEuroLaSogliaDelPeriodoCinque) {
    Prepara(false);
    // Art. 13 on 5,582,284.50 Euro = 10,808,810,009 Lire (5,582,284.5 x
    // 1936.27 = 10,808,810,008.8): 30 %, shown on its Euro value 5.582.284,50.
    // Lotto 1: 2,582,284.50 at 3,2193882 % (5,000,000,000 Lire):
    //   3.2193882 x 2,582,284.50 x 0.1 x 0.2 / 100 x 1.3 = 2,161.4778.. -> 2.161,47;
    //   417,715.50 at the percentage of 3,000,000.00 Euro = 5,808,810,000 Lire,
    //   above the limit, 2,6828235 %:
    //   2.6828235 x 417,715.50 x 0.1 x 0.2 / 100 x 1.3 = 291.3708.. -> 291,37.
    // Lotto 2: one part, as lotto 1's first: 2.161,47.
    // Total 2,161.47 + 291.37 + 2,161.47 = 4,614.31.
    Atteso atteso(false);
    const std::string E = atteso.Colonna("2.582.284,50", 16);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, atteso.Colonna("3.000.000,00", 16)}})
        .riga("2 - CLASSE/CATEGORIA    1/a")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, E}})
        .Compensi("30", "5.582.284,50")
        .testo(kSemplice)
        .Onorari()
        .riga("1 - CLASSE/CATEGORIA    1/a (tabelle del D.M. 11-giugno-1987)")
        .colonne({{1, " Percentuale tabella A = 3,2193882%"}, {40, " su  "}, {48, E}})
        .voce(" 0,2 x 0,1 x 3,2193882% x 2.582.284,50 x 1,3 =", "2.161,47")
        .colonne({{1, " Percentuale tabella A = 2,6828235%"}, {40, " su  "}, {48, atteso.Colonna("417.715,50", 16)}})
        .voce(" 0,2 x 0,1 x 2,6828235% x 417.715,50 x 1,3 =", "291,37")
        .riga("2 - CLASSE/CATEGORIA    1/a (tabelle del D.M. 11-giugno-1987)")
        .colonne({{1, " Percentuale tabella A = 3,2193882%"}, {40, " su  "}, {48, E}})
        .voce(" 0,2 x 0,1 x 3,2193882% x 2.582.284,50 x 1,3 =", "2.161,47")
        .Totali("4.614,31");
    EXPECT_EQ(Calcola("\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",2\r\n\"1\",\"a\",3000000\r\n"
                      "\"1\",\"a\",2582284.5\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Three lotti with the coefficients 7/b 0,045, 7/c 0,04 and 1/e 0,08,
// period 3, the update not by the design's author: the art. 23-b increase is
// item 4. Its label shows the fees without compensations in both settings;
// the setting decides whether the increase carries them. A reduction of 10 %
// on the fees shows the fees passed to the totals.
// Art. 13 on 350,000,000: 30 %, multiplier 1,3.
// 7/b at 100,000,000 (a point): 2.8175 x 1.3225 = 3.72614375 -> 3,726143 %;
//   3.726143 x 100,000,000 x 0.045 x 0.2 / 100 x 1.3 = 43,595.8731 -> 43,595.
// 7/c at 200,000,000 (a point): 3.22 x 1.3225 = 4.25845 %;
//   4.25845 x 200,000,000 x 0.04 x 0.2 / 100 x 1.3 = 88,575.76 -> 88,575.
// 1/e at 50,000,000 (a point): 12.88 x 1.3225 = 17.0338 %;
//   17.0338 x 50,000,000 x 0.08 x 0.2 / 100 x 1.3 = 177,151.52 -> 177,151.
// Fee total 309,321; without compensations 309,321 / 1.3 = 237,939.23 -> 237.939.
const std::string CasoTreLotti =
    "\"SEMPLICE AGGIORNAMENTO\",\"SI\",\"3\",3\r\n"
    "\"7\",\"b\",100000000\r\n"
    "\"7\",\"c\",200000000\r\n"
    "\"1\",\"e\",50000000\r\n"
    "10,0,\"\",2\r\n";

Atteso TreLotti(const std::string& maggiorazione) {
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    7/b")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, atteso.Colonna("100.000.000", 16)}})
        .riga("2 - CLASSE/CATEGORIA    7/c")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, atteso.Colonna("200.000.000", 16)}})
        .riga("3 - CLASSE/CATEGORIA    1/e")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, atteso.Colonna("50.000.000", 16)}})
        .Compensi("30", "350.000.000")
        .testo(kSemplice)
        .Onorari()
        .riga("1 - CLASSE/CATEGORIA    7/b (tabelle del D.M. 13-aprile-1976)")
        .colonne({{1, " Percentuale tabella A = 3,726143%"}, {40, " su  "}, {48, atteso.Colonna("100.000.000", 16)}})
        .voce(" 0,2 x 0,045 x 3,726143% x 100.000.000 x 1,3 =", "43.595")
        .riga("2 - CLASSE/CATEGORIA    7/c (tabelle del D.M. 13-aprile-1976)")
        .colonne({{1, " Percentuale tabella A = 4,25845%"}, {40, " su  "}, {48, atteso.Colonna("200.000.000", 16)}})
        .voce(" 0,2 x 0,04 x 4,25845% x 200.000.000 x 1,3 =", "88.575")
        .riga("3 - CLASSE/CATEGORIA    1/e (tabelle del D.M. 13-aprile-1976)")
        .colonne({{1, " Percentuale tabella A = 17,0338%"}, {40, " su  "}, {48, atteso.Colonna("50.000.000", 16)}})
        .voce(" 0,2 x 0,08 x 17,0338% x 50.000.000 x 1,3 =", "177.151")
        .riga("4 - MAGGIORAZIONE PER INCARICO PARZIALE")
        .voce(" 0,25 x 237.939 =", maggiorazione);
    return atteso;
}

TEST_F(ParcellaAGP, MaggiorazioneConICompensi) {
    Prepara(true);
    Gen.CompensiSuMaggiorazione = "SI";
    // Increase 0.25 x 309,321 = 77,330.25 -> 77,330; total 386,651.
    // Fees 386,651 / 1.3 = 297,423.8 -> 297,423; reduction 10 % of them
    // 29,742.3 -> 29,742; 356,909, in Euro 184.327.. -> 184,33.
    Atteso atteso = TreLotti("77.330");
    atteso.SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "386.651")
        .voce("Rid. del 10% Art.4 comma 12bis L. 155/89 sugli Onorari", "29.742")
        .voce("TOTALE RIDOTTO", "356.909")
        .Competenze("356.909", "184,33");
    EXPECT_EQ(Calcola(CasoTreLotti), atteso.Byte());
}

TEST_F(ParcellaAGP, MaggiorazioneSenzaICompensi) {
    Prepara(true);
    Gen.CompensiSuMaggiorazione = "NO";
    // Increase 0.25 x 309,321 / 1.3 = 59,484.8 -> 59,484; total 368,805.
    // Fees (368,805 - 59,484) / 1.3 + 59,484 = 297,423.2 -> 297,423;
    // reduction 29,742; 339,063, in Euro 175.110.. -> 175,11.
    Atteso atteso = TreLotti("59.484");
    atteso.SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "368.805")
        .voce("Rid. del 10% Art.4 comma 12bis L. 155/89 sugli Onorari", "29.742")
        .voce("TOTALE RIDOTTO", "339.063")
        .Competenze("339.063", "175,11");
    EXPECT_EQ(Calcola(CasoTreLotti), atteso.Byte());
}

// No lotti: no works amount, so multiplier 0 and no art. 13 section; the
// increase, due, is 0,25 of 0, and fees and compensations are 0.
TEST_F(ParcellaAGP, NessunLotto) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .testo(kSemplice)
        .Onorari()
        .riga("1 - MAGGIORAZIONE PER INCARICO PARZIALE")
        .voce(" 0,25 x 0 =", "0")
        .Totali("0", "0");
    EXPECT_EQ(Calcola("\"SEMPLICE AGGIORNAMENTO\",\"SI\",\"5\",0\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// The fee is formed in the order percentage x amount x coefficient x factor
// / 100 x multiplier: with a product that is a whole number of Lire, the
// percentage taken on the amount first would land just below it in binary
// arithmetic and lose one lira.
TEST_F(ParcellaAGP, OrdineDelleOperazioni) {
    Prepara(true);
    Gen.DecimaliTabelle = 2;  // the criteria fix two decimals of percentages
    ScriviByte("CAC.CFG", "1,\"tabella\"\r\n1000000000,25,\"fino a un miliardo\"\r\n");
    // Art. 13 on 35,600,000: 25 %, multiplier 1,25.
    // Tab. A 1/a between 30,000,000 (5.0715) and 40,000,000 (4.83), period 3:
    // 6.70705875 - (6.70705875 - 6.387675) x 5,600,000 / 10,000,000 =
    // 6.52820385 -> 6,52 %.
    // 6.52 x 35,600,000 x 0.1 x 0.2 / 100 x 1.25 = 58,028 exactly (6.52 x
    // 35,600,000 / 100 first: 58,027.99.. -> 58,027). In Euro 29.968.. -> 29,97.
    Atteso atteso(true);
    const std::string L = atteso.Colonna("35.600.000", 16);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .colonne({{5, " - Importo aggiornato LAVORI "}, {48, L}})
        .Compensi("25", "35.600.000")
        .testo(kSemplice)
        .Onorari()
        .riga("1 - CLASSE/CATEGORIA    1/a (tabelle del D.M. 13-aprile-1976)")
        .colonne({{1, " Percentuale tabella A = 6,52%"}, {40, " su  "}, {48, L}})
        .voce(" 0,2 x 0,1 x 6,52% x 35.600.000 x 1,25 =", "58.028")
        .Totali("58.028", "29,97");
    EXPECT_EQ(Calcola("\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"3\",1\r\n\"1\",\"a\",35600000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// A case the statement has no figure for is refused before anything is
// printed.
TEST_F(ParcellaAGP, CasoIlleggibileNonStampaNulla) {
    Prepara(true);
    ScriviByte(Gen.FileDati, "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"0\",\"a\",1000\r\n");
    EXPECT_THROW(CalcoloParcellaAGP(), ErroreFile);
    EXPECT_EQ(Gen.CanaleDocumento.testo(), "");
}

}  // namespace
}  // namespace velto::test
