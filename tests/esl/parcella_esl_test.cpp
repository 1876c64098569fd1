// Whole statements of worked public-works design cases. Every figure is
// derived by hand in the comments:
// - Tab. A of D.M. 4-4-2001, 1/a: 10^3.796119632 x V^-0.362475797 + 2.3301
//   (V the Lire amount, 50,000,000 below that): 8.4563846.. at 200,000,000,
//   12.4558999.. up to 50,000,000; 3/a: 10^4.315359685 x V^-0.411007347 +
//   2.3301, 16.4889000.. up to 50,000,000; cut to the decimals of the
//   criterion, or of the amount in Lire (3 below 100,000, 6 up to
//   500,000,000);
// - rates of Tab. B and Tab. B1 in column 1 (class I a-d) and 6 (class III);
// - fee = amount x percentage x rate sum / 100 x k, cut to the lira in Lire
//   as formed, to the cent in Euro as printed;
// - k: "ASSEGNATA" at 0 % gives 1 and no art. 13 section; CAC.CFG gives 30 %
//   for every amount (k 1,3).
#include "parcella_esl.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "conversione_euro.h"
#include "conversione_euro_esl.h"
#include "errore_file.h"
#include "parcella_atteso.h"

namespace velto::test {
namespace {

class ParcellaESL : public ProvaParcella {
protected:
    void Prepara(bool lire, std::uint8_t decimaliTabelle = 3) {
        ProvaParcella::Prepara("ESL", lire);
        Gen.DecimaliTabelle = decimaliTabelle;
    }
    std::string Calcola(const std::string& caso) {
        totale_ = -1;
        return ProvaParcella::Calcola(caso, [this] { CalcoloParcellaESL(totale_); });
    }
    double totale_ = -1;
};

const std::string kFrase = "Per le prestazioni sottoelencate relative a :";

// One lotto 1/a: design 200,000,000, works direction 180,000,000.
std::string UnLotto(const std::string& base, const std::string& integrative, int addetti,
                    const std::string& acconti = "0,0,\"\",1") {
    return "\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",200000000,180000000\r\n\"" + base + "\",\"" + integrative + "\"," +
           std::to_string(addetti) + "\r\n\"NO\",0\r\n" + acconti + "\r\n";
}

// A lotto of the kind "NORMALE" in the amounts section: its heading, its
// design and works-direction amounts.
Atteso& ImportiLotto(Atteso& atteso, const std::string& lotto, const std::string& progetto,
                     const std::string& diretti) {
    return atteso.riga(lotto)
        .lavori(" - LAVORI DI PROGETTO", progetto, 5)
        .lavori(" - LAVORI DIRETTI          ", diretti, 5);
}

// The same lotto under the fees, up to its percentage lines: both
// percentages `perc` on the design amount.
Atteso& OnorariLotto(Atteso& atteso, const std::string& lotto, const std::string& progetto, const std::string& diretti,
                     const std::string& perc) {
    return atteso.conDecreto(lotto, "Decreto 4-4-2001")
        .lavori(" - Lavori di progetto", progetto, 3)
        .lavori(" - Lavori diretti", diretti, 3)
        .su(" % Prog. (Tab. A) = " + perc, progetto)
        .su(" % D.L.  (Tab. A) = " + perc, progetto);
}

// The amounts section and the lotto's lines under the fees, up to the
// percentage lines, of the lotto above with its percentages.
Atteso& LottoDuecentoMilioni(Atteso& atteso, const std::string& compensi, const std::string& perc) {
    ImportiLotto(atteso.Intestazione(kFrase, kSpecifica), "1 - CLASSE/CATEGORIA    1/a", "200.000.000", "180.000.000");
    if (!compensi.empty())
        atteso.Compensi(compensi, "200.000.000");
    return OnorariLotto(atteso.Onorari(), "1 - CLASSE/CATEGORIA    1/a", "200.000.000", "180.000.000", perc);
}

// The fees of every base service of one lotto, by phase: the design
// `progetto`, the works direction `diretti` at the percentage `perc`, the
// coefficient's text `k` (empty for none) and the four fees.
Atteso& TutteLeBasi(Atteso& atteso, const std::string& progetto, const std::string& diretti, const std::string& perc,
                    const std::string& k, const std::array<const char*, 4>& onorari) {
    const std::string su = "% x " + progetto + k + " =";
    return atteso.riga("PROGETTO PRELIMINARE")
        .riga(" aliquote base : a+b")
        .voce(" 0,1 x " + perc + su, onorari[0])
        .riga("PROGETTO DEFINITIVO")
        .riga(" aliquote base : c+d+e")
        .voce(" 0,31 x " + perc + su, onorari[1])
        .riga("PROGETTO ESECUTIVO")
        .riga(" aliquote base : f+g+h+i")
        .voce(" 0,24 x " + perc + su, onorari[2])
        .riga("DIREZIONE LAVORI")
        .riga(" aliquote base : l+l1")
        .voce(" 0,35 x " + perc + "% x " + diretti + k + " =", onorari[3]);
}

// Every base service, k 1. Both percentages on the design amount (kind
// "NORMALE"): 8,456%. Amount x percentage: 200,000,000 x 8.456 =
// 1,691,200,000; 180,000,000 x 8.456 = 1,522,080,000.
//   a+b    0.09 + 0.01 = 0,1:            1,691,200,000 x 0.1  / 100 = 1,691,200
//   c+d+e  0.23 + 0.01 + 0.07 = 0,31:    x 0.31 / 100 = 5,242,720
//   f+g+h+i 0.05 + 0.13 + 0.04 + 0.02 = 0,24: x 0.24 / 100 = 4,058,880
//   l+l1   0.32 + 0.03 = 0,35:           1,522,080,000 x 0.35 / 100 = 5,327,280
// Design 10,992,800, works direction 5,327,280, total 16,320,080; in Euro
// 16,320,080 / 1936.27 = 8428.617.. -> 8.428,62.
TEST_F(ParcellaESL, UnLottoTutteLeBasiSenzaCompensi) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    Gen.PercCompensiAssegnata = 0;
    Atteso atteso(true);
    LottoDuecentoMilioni(atteso, "", "8,456%");
    TutteLeBasi(atteso, "200.000.000", "180.000.000", "8,456", "", {"1.691.200", "5.242.720", "4.058.880", "5.327.280"})
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "10.992.800")
        .voce("Per DIREZIONE LAVORI", "5.327.280")
        .Totali("16.320.080", "8.428,62");
    EXPECT_EQ(Calcola(UnLotto("a+b+c+d+e+f+g+h+i+l+l1", "", 0)), atteso.Byte());
    EXPECT_EQ(totale_, 16320080);
}

// The same under "CALCOLATA" (30 % on the larger sum, 200,000,000: k 1,3),
// with a 10 % legal reduction of the compensations: every fee above x 1.3:
// 2,198,560, 6,815,536, 5,276,544, 6,925,464; total 21,216,104, split into
// fees Int(21,216,104 / 1.3) = 16,320,080 and compensations 4,896,024;
// reduction 489,602.4 -> 489.602, reduced total 20,726,502; in Euro
// 10704.344.. -> 10.704,34.
TEST_F(ParcellaESL, UnLottoTutteLeBasiConCompensiCalcolati) {
    Prepara(true);
    Atteso atteso(true);
    LottoDuecentoMilioni(atteso, "30", "8,456%");
    TutteLeBasi(atteso, "200.000.000", "180.000.000", "8,456", " x 1,3",
                {"2.198.560", "6.815.536", "5.276.544", "6.925.464"})
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "14.290.640")
        .voce("Per DIREZIONE LAVORI", "6.925.464")
        .SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "21.216.104")
        .voce("Rid. del 10% Art.4 comma 12bis L. 155/89 sui Compensi", "489.602")
        .voce("TOTALE RIDOTTO", "20.726.502")
        .Competenze("20.726.502", "10.704,34");
    EXPECT_EQ(Calcola(UnLotto("a+b+c+d+e+f+g+h+i+l+l1", "", 0, "10,0,\"\",3")), atteso.Byte());
    EXPECT_EQ(totale_, 21216104);
}

// Supplementary lines, k 1, and base services l1 alone: its list is l1 and
// its rate 0,03 (l is not found in l1).
//   m+o2   0.03 + 0.015 = 0,045:  1,691,200,000 x 0.045 / 100 = 761,040
//   p+q    0.03 + 0.07 = 0,1:     x 0.1 / 100 = 1,691,200
//   l1     0,03:                  1,522,080,000 x 0.03 / 100 = 456,624
//   l2+l4 with 3 staff: 0.02 + 0.1 x 3 = 0,32: x 0.32 / 100 = 4,870,656
// Design 2,452,240, works direction 5,327,280, total 7,779,520; in Euro
// 4017.786.. -> 4.017,79.
TEST_F(ParcellaESL, AliquoteIntegrativeEDirezioneConAddetti) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    Gen.PercCompensiAssegnata = 0;
    Atteso atteso(true);
    LottoDuecentoMilioni(atteso, "", "8,456%")
        .riga("PROGETTO PRELIMINARE")
        .riga("aliquote integrative : m+o2")
        .voce(" 0,045 x 8,456% x 200.000.000 =", "761.040")
        .riga("PROGETTO DEFINITIVO")
        .riga("aliquote integrative : p+q")
        .voce(" 0,1 x 8,456% x 200.000.000 =", "1.691.200")
        .riga("DIREZIONE LAVORI")
        .riga(" aliquote base : l1")
        .voce(" 0,03 x 8,456% x 180.000.000 =", "456.624")
        .riga("aliquote integrative : l2+l4(x3)")
        .voce(" 0,32 x 8,456% x 180.000.000 =", "4.870.656")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "2.452.240")
        .voce("Per DIREZIONE LAVORI", "5.327.280")
        .Totali("7.779.520", "4.017,79");
    EXPECT_EQ(Calcola(UnLotto("l1", "m+o2+p+q+l2+l4", 3)), atteso.Byte());
    EXPECT_EQ(totale_, 7779520);
}

// Two lotti with works accounting, 1/a (type 1,20) and 3/a (0,70), of
// 3,000,000 and 2,000,000 each for design and works direction, base service
// l alone; k 1,3 (art. 13 on 5,000,000). Percentages below 50,000,000 with
// 3 decimals: 1/a 12,455%, 3/a 16,488%. Works direction, rate of l 0,32:
//   3,000,000 x 12.455 x 0.32 / 100 x 1.3 = 155,438.4 -> 155,438
//   2,000,000 x 16.488 x 0.32 / 100 x 1.3 = 137,180.16 -> 137,180
// Tab. E, period 5 (0.966 x 1.9044 = 1.8396504 -> 1,83965 % in the first
// bracket, up to 5,000,000): 3,000,000 x 1.2 x 1.83965 / 100 = 66,227.4 ->
// 66,227; 2,000,000 x 0.7 x 1.83965 / 100 = 25,755.1 -> 25,755; total
// 91,982, x 1.3 = 119,576.6 -> 119,576. Total 412,194; in Euro 212.880.. ->
// 212,88. contemp is gone afterwards.
TEST_F(ParcellaESL, DueLottiConMisureEContabilita) {
    Prepara(true);
    Atteso atteso(true);
    const auto destra = [](const std::string& t) { return std::string(15 - t.size(), ' ') + t; };
    atteso.Intestazione(kFrase, kSpecifica);
    ImportiLotto(atteso, "1 - CLASSE/CATEGORIA    1/a", "3.000.000", "3.000.000");
    ImportiLotto(atteso, "2 - CLASSE/CATEGORIA    3/a", "2.000.000", "2.000.000").Compensi("30", "5.000.000").Onorari();
    OnorariLotto(atteso, "1 - CLASSE/CATEGORIA    1/a", "3.000.000", "3.000.000", "12,455%")
        .riga("DIREZIONE LAVORI")
        .riga(" aliquote base : l")
        .voce(" 0,32 x 12,455% x 3.000.000 x 1,3 =", "155.438");
    OnorariLotto(atteso, "2 - CLASSE/CATEGORIA    3/a", "2.000.000", "2.000.000", "16,488%")
        .riga("DIREZIONE LAVORI")
        .riga(" aliquote base : l")
        .voce(" 0,32 x 16,488% x 2.000.000 x 1,3 =", "137.180")
        .testo("MISURE E CONTABILITÀ LAVORI ( tab. E )\n 1,83965% x 1,20 x " + destra("3.000.000") + " = " +
               destra("66.227") + "\n 1,83965% x 0,70 x " + destra("2.000.000") + " = " + destra("25.755") + "\r\n")
        .colonne({{23, "------------------------------ "}})
        .colonne({{10, "Totali  "}, {20, destra("5.000.000")}, {38, destra("91.982")}})
        .voce(" 91.982 x 1,3 =", "119.576")
        .Riepilogo()
        .voce("Per DIREZIONE LAVORI", "292.618")
        .voce("Per MISURE E CONTABILITÀ", "119.576")
        .Totali("412.194", "212,88");
    EXPECT_EQ(Calcola("\"NORMALE\",2,\"NO\"\r\n"
                      "\"1\",\"a\",3000000,3000000\r\n\"l\",\"\",0\r\n\"SI\",1.2\r\n"
                      "\"3\",\"a\",2000000,2000000\r\n\"l\",\"\",0\r\n\"SI\",0.7\r\n"
                      "0,0,\"\",1\r\n"),
              atteso.Byte());
    EXPECT_FALSE(std::filesystem::exists("contemp"));
}

// "CONSUNTIVA" in Lire: a negative design amount is listed by its magnitude
// as the original design and counts in the art. 13 sum (100,000,000: k 1,3)
// but has no design lines; works direction on its own amount. Lotto 1's 3
// enters the works-direction sum and earns its fee (3 x 12.455 x 0.32 / 100
// x 1.3 = 0.155.. -> 0) with no amount line; lotto 2's 2 is left out of the
// sum and earns nothing, but its percentage line prints. Percentages of
// amounts below 100,000 Lire: 3 decimals, 12,455%. Every fee is 0.
TEST_F(ParcellaESL, ConsuntivaConProgettoNegativoEImportiPiccoli) {
    Prepara(true, 0);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI PROGETTO ORIGINARIO", "100.000.000", 5)
        .riga("2 - CLASSE/CATEGORIA    1/a")
        .Compensi("30", "100.000.000")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "Decreto 4-4-2001")
        .su(" % D.L.  (Tab. A) = 12,455%", "3")
        .riga("DIREZIONE LAVORI")
        .riga(" aliquote base : l")
        .voce(" 0,32 x 12,455% x 3 x 1,3 =", "0")
        .conDecreto("2 - CLASSE/CATEGORIA    1/a", "Decreto 4-4-2001")
        .su(" % D.L.  (Tab. A) = 12,455%", "2")
        .Riepilogo()
        .Totali("0", "0");
    EXPECT_EQ(Calcola("\"CONSUNTIVA\",2,\"NO\"\r\n"
                      "\"1\",\"a\",-100000000,3\r\n\"a+l\",\"\",0\r\n\"NO\",0\r\n"
                      "\"1\",\"a\",0,2\r\n\"l\",\"\",0\r\n\"NO\",0\r\n"
                      "0,0,\"\",1\r\n"),
              atteso.Byte());
    EXPECT_EQ(totale_, 0);
}

// Certificate in Lire, k 1,3, percentages with the decimals of their amount:
// design 200,000,000 (art. 13 base), works direction 150,000,000 of the
// kind "NORMALE", so both percentages 8,456384% (6 decimals) on 200,000,000.
// Works direction: 150,000,000 x 8.456384 x 0.32 / 100 x 1.3 =
// 5,276,783.616 -> 5,276,783. Tab. C at 150,000,000 (a point): 0.14651 x
// 1.9044 = 0.279013.. -> 0,279013 (6 decimals); fee Int(0.279013 x
// 150,000,000 x 1.3) / 100 = 54,407,535 / 100 = 544,075.35, shown 544.075.
// Total 5,820,858; in Euro 3006.222.. -> 3.006,22.
TEST_F(ParcellaESL, CertificatoInLire) {
    Prepara(true, 0);
    Atteso atteso(true);
    ImportiLotto(atteso.Intestazione(kFrase, kSpecifica), "1 - CLASSE/CATEGORIA    1/a", "200.000.000", "150.000.000")
        .Compensi("30", "200.000.000")
        .Onorari();
    OnorariLotto(atteso, "1 - CLASSE/CATEGORIA    1/a", "200.000.000", "150.000.000", "8,456384%")
        .riga("DIREZIONE LAVORI")
        .riga(" aliquote base : l")
        .voce(" 0,32 x 8,456384% x 150.000.000 x 1,3 =", "5.276.783")
        .riga("CERTIFICATO REGOLARE ESECUZIONE  ( tab. C )")
        .voce(" 0,279013% x 150.000.000 x 1,3", "544.075")
        .Riepilogo()
        .voce("Per DIREZIONE LAVORI", "5.276.783")
        .voce("Per CERTIFICATO REGOLARE ESECUZIONE", "544.075")
        .Totali("5.820.858", "3.006,22");
    EXPECT_EQ(Calcola("\"NORMALE\",1,\"SI\"\r\n\"1\",\"a\",200000000,150000000\r\n\"l\",\"\",0\r\n\"NO\",0\r\n"
                      "0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Certificate in Euro, "CONSUNTIVA", criterion decimals 0. Lotto 1: works
// direction 77,468.53 Euro = 149,999,991 Lire (x 1936.27, to the lira):
// Tab. A 9.1297169.. with 6 decimals, 9,129716%; fee 77,468.53 x 9.129716 x
// 0.32 / 100 x 1.3 = 2942.225.. -> 2.942,22. Lotto 2: 2,50 Euro = 4,841 Lire,
// 12,455%, no amount line and no fee, but in the works-direction sum.
// Sum 77,471.03 (150,004,831 Lire, art. 13 30 %: k 1,3, base shown back in
// Euro 77.471,03). Tab. C on 150,004,831 Lire: 0.27900949.. x; its
// decimals come from the Euro sum (below 100,000: 3): 0,279; fee 0.279 x
// 77,471.03 x 1.3 / 100 = 280.987.. -> 280,98. Total 3.223,20.
TEST_F(ParcellaESL, CertificatoInEuroConDecimaliDellImportoInEuro) {
    Prepara(false, 0);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - IMPORTO CONSUNTIVO LORDO", "77.468,53", 5)
        .riga("2 - CLASSE/CATEGORIA    1/a")
        .Compensi("30", "77.471,03")
        .Onorari()
        .conDecreto("1 - CLASSE/CATEGORIA    1/a", "Decreto 4-4-2001")
        .lavori(" - Importo consuntivo lordo", "77.468,53", 3)
        .su(" % D.L.  (Tab. A) = 9,129716%", "77.468,53")
        .riga("DIREZIONE LAVORI")
        .riga(" aliquote base : l")
        .voce(" 0,32 x 9,129716% x 77.468,53 x 1,3 =", "2.942,22")
        .conDecreto("2 - CLASSE/CATEGORIA    1/a", "Decreto 4-4-2001")
        .su(" % D.L.  (Tab. A) = 12,455%", "2,50")
        .riga("CERTIFICATO REGOLARE ESECUZIONE  ( tab. C )")
        .voce(" 0,279% x 77.471,03 x 1,3", "280,98")
        .Riepilogo()
        .voce("Per DIREZIONE LAVORI", "2.942,22")
        .voce("Per CERTIFICATO REGOLARE ESECUZIONE", "280,98")
        .Totali("3.223,20");
    EXPECT_EQ(Calcola("\"CONSUNTIVA\",2,\"SI\"\r\n"
                      "\"1\",\"a\",0,77468.53\r\n\"l\",\"\",0\r\n\"NO\",0\r\n"
                      "\"1\",\"a\",0,2.5\r\n\"l\",\"\",0\r\n\"NO\",0\r\n"
                      "0,0,\"\",1\r\n"),
              atteso.Byte());
}

// The 30 % case converted: 200,000,000 -> 103,291.38 and 180,000,000 ->
// 92,962.24 Euro. Tab. A on 103,291.38 x 1936.27 = 200,000,000 Lire: 8,456%
// as in Lire; art. 13 base shown back 103.291,38. Fees, cut to the cent:
//   103,291.38 x 8.456 x 0.1  / 100 x 1.3 = 1135.461.. -> 1.135,46
//   103,291.38 x 8.456 x 0.31 / 100 x 1.3 = 3519.930.. -> 3.519,93
//   103,291.38 x 8.456 x 0.24 / 100 x 1.3 = 2725.107.. -> 2.725,10
//   92,962.24  x 8.456 x 0.35 / 100 x 1.3 = 3576.703.. -> 3.576,70
// Design 7.380,49, works direction 3.576,70, total 10.957,19.
TEST_F(ParcellaESL, IlCasoConvertitoInEuro) {
    Prepara(false);
    ScriviByte("INT_ESL.DAP", LeggiByte("INT_ESL_E.DAP"));
    ScriviByte("INP_ESL.DAP", UnLotto("a+b+c+d+e+f+g+h+i+l+l1", "", 0));
    RegistraConvertitore("ESL", ConversioneEuroESL);
    ConvertiInEuro("ESL");
    Atteso atteso(false);
    ImportiLotto(atteso.Intestazione(kFrase, kSpecifica), "1 - CLASSE/CATEGORIA    1/a", "103.291,38", "92.962,24")
        .Compensi("30", "103.291,38")
        .Onorari();
    OnorariLotto(atteso, "1 - CLASSE/CATEGORIA    1/a", "103.291,38", "92.962,24", "8,456%");
    TutteLeBasi(atteso, "103.291,38", "92.962,24", "8,456", " x 1,3", {"1.135,46", "3.519,93", "2.725,10", "3.576,70"})
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "7.380,49")
        .voce("Per DIREZIONE LAVORI", "3.576,70")
        .Totali("10.957,19");
    CalcoloParcellaESL(totale_);
    Gen.CanaleDocumento.Chiudi();
    EXPECT_EQ(LeggiDocumento("OUT_ESL_E.DOC"), atteso.Byte());
}

// No lotti: no art. 13 section (its base is 0, k 0) and no fee; the split
// of the totals divides nothing.
TEST_F(ParcellaESL, NessunLotto) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica).Onorari().Riepilogo().Totali("0", "0");
    EXPECT_EQ(Calcola("\"NORMALE\",0,\"NO\"\r\n0,0,\"\",1\r\n"), atteso.Byte());
    EXPECT_EQ(totale_, 0);
}

// A case that does not read stops the statement before a line is printed.
TEST_F(ParcellaESL, UnCasoTroncatoNonStampaNulla) {
    Prepara(true);
    ScriviByte(Gen.FileDati, "\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",200000000\r\n");
    EXPECT_THROW(CalcoloParcellaESL(totale_), ErroreFile);
    EXPECT_EQ(Gen.CanaleDocumento.testo(), "");
    EXPECT_EQ(totale_, -1);
}

}  // namespace
}  // namespace velto::test
