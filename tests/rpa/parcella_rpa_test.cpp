// Whole statements of topographic-survey cases. Every figure is worked out
// by hand in the comments from the rates (Lire per hectare 2,855,000,
// 1,320,000, 865,000, 620,000, 550,000, 460,000 from 1:200 to 1:10.000;
// profiles 1,240,000 and 420,000 per km; sections 30,000 each plus 2,500 per
// metre beyond 20 m; GPS points 800,000), the surcharge coefficient
// k = slope / 3 x 0.015 (above 3 %) + (0.4 c + 0.3 b + 1.2 d) + (1.2 e + 0.2 f),
// and the fee lines' rules: amounts cut to the lira (Lire) or the cent
// (Euro) as printed, label figures with at most two decimals, cut. The Euro
// value of a Lire total is the total / 1936.27, half up to the cent.
#include <string>
#include <utility>
#include <vector>

#include "errore_file.h"
#include "lire_euro.h"
#include "parcella_atteso.h"
#include "parcella_rpa.h"
#include "tariffe_rpa.h"

namespace velto::test {
namespace {

const std::string kFrase = "per le prestazioni di rilievi relativi a :";
const std::string kRilievi = "RILIEVI PLANO-ALTIMETRICI CON METODI CELERIMETRICI";
// The surcharge line of a scale row without surcharges.
const std::string k64Blank(64, ' ');

// A case file: every item 0 but the lines given (by their number, 1 to 27),
// then the advances of a new case.
std::string Caso(const std::vector<std::pair<int, std::string>>& righe) {
    std::string testo;
    for (int n = 1; n <= 27; ++n) {
        std::string riga = n <= 6 ? "0,0,0,0,0,0,0" : n <= 8 || n == 27 ? "0" : "0,0";
        for (const auto& [numero, valore] : righe)
            if (numero == n)
                riga = valore;
        testo += riga + "\r\n";
    }
    return testo + "0,0,\"\",1\r\n";
}

class ParcellaRPA : public ProvaParcella {
protected:
    void Prepara(bool lire) { ProvaParcella::Prepara("RPA", lire); }
    std::string Calcola(const std::string& caso) {
        return ProvaParcella::Calcola(caso, [this] { CalcoloParcellaRPA(totale); });
    }
    double totale = -1;
};

// The Euro prices are LireInEuro of the Lire ones, worked out at each call:
// 2,855,000 / 1936.27 = 1474.478.. -> 1.474,48; 1,320,000 -> 681.720.. ->
// 681,72; 865,000 -> 446.735.. -> 446,74; 620,000 -> 320.203.. -> 320,20;
// 550,000 -> 284.051.. -> 284,05; 460,000 -> 237.570.. -> 237,57; 30,000 ->
// 15.493.. -> 15,49; 2,500 -> 1.291.. -> 1,29. Profiles and points keep
// Euro values of their own.
TEST(TariffeRPA, PrezziInEuro) {
    const TariffeRPA lire = CompilaTariffeRPA(true);
    const TariffeRPA euro = CompilaTariffeRPA(false);
    const double attese[] = {1474.48, 681.72, 446.74, 320.20, 284.05, 237.57};
    for (int i = 0; i < ScaleRPA; ++i) {
        EXPECT_EQ(euro.TARIFFA_ETTARO[i], attese[i]) << i;
        EXPECT_EQ(euro.TARIFFA_ETTARO[i], LireInEuro(lire.TARIFFA_ETTARO[i])) << i;
        EXPECT_STREQ(euro.NOME_SCALA[i], lire.NOME_SCALA[i]);
    }
    EXPECT_EQ(euro.SEZIONE_BASE, 15.49);
    EXPECT_EQ(euro.SEZIONE_METRO, 1.29);
    EXPECT_EQ(euro.TARIFFA_KM[0], 640.41);
    EXPECT_EQ(euro.TARIFFA_KM[1], 216.91);
    EXPECT_EQ(euro.CAPISALDO, 413.17);
    EXPECT_EQ(lire.TARIFFA_KM[0], 1240000);
    EXPECT_EQ(lire.CAPISALDO, 800000);
}

// 10 hectares at 1:1.000 (line 3), Lire: base 10 x 865,000 = 8,650,000,
// then the surcharge line base x k when k > 0.
struct CasoEttari {
    const char* riga;
    std::initializer_list<std::pair<int, std::string>> specifica;  // the surcharge line
    const char* k;                                                 // empty: no surcharge line
    const char* maggiorazione;
    const char* totale;
    const char* euro;
    double valore;
};

TEST_F(ParcellaRPA, EttariAllaScala1000InLire) {
    const CasoEttari casi[] = {
        // No surcharge: its line of 64 blanks; 8,650,000 / 1936.27 =
        // 4467.353.. -> 4.467,35.
        {"10,0,0,0,0,0,0", {{1, k64Blank}}, "", "", "8.650.000", "4.467,35", 8650000},
        // b: k = 0.3; 8,650,000 x 0.3 = 2,595,000; 11,245,000 / 1936.27 =
        // 5807.558.. -> 5.807,56.
        {"10,0,1,0,0,0,0", {{15, "alberato"}, {65, ""}}, "0,3", "2.595.000", "11.245.000", "5.807,56", 11245000},
        // Slope 6 and b: 6 / 3 x 0.015 = 0.03, k = 0.03 + 0.3 = 0.33 (in
        // binary just below it; its text and the amount still show 0,33:
        // 8,650,000 x 0.33 = 2,854,500); 11,504,500 / 1936.27 = 5941.578.. ->
        // 5.941,58.
        {"10,6,1,0,0,0,0",
         {{1, "pend. 6 %"}, {15, "alberato"}, {65, ""}},
         "0,33",
         "2.854.500",
         "11.504.500",
         "5.941,58",
         11504500},
        // A slope of exactly 3: no surcharge, shown all the same.
        {"10,3,0,0,0,0,0", {{1, "pend. 3 %"}, {65, ""}}, "", "", "8.650.000", "4.467,35", 8650000},
        // Slope 4.5 and every check: 4.5 / 3 x 0.015 = 0.0225, k = 0.0225 +
        // (0.4 + 0.3 + 1.2) + (1.2 + 0.2) = 3.3225 -> "3,32" cut;
        // 8,650,000 x 3.3225 = 28,739,625; 37,389,625 / 1936.27 = 19310.129.. ->
        // 19.310,13.
        {"10,4.5,1,1,1,1,1",
         {{1, "pend. 4,5 %"},
          {15, "alberato"},
          {25, "Bosco alto fusto"},
          {43, "Bosco ceduo"},
          {56, "Acquitr."},
          {65, "Montagna"}},
         "3,32",
         "28.739.625",
         "37.389.625",
         "19.310,13",
         37389625},
    };
    for (const CasoEttari& caso : casi) {
        SCOPED_TRACE(caso.riga);
        Prepara(true);
        Atteso atteso(true);
        atteso.Intestazione(kFrase, kSpecificaDati)
            .colonne({{10, kRilievi}})
            .colonne({{1, "Scala 1:1.000"}, {18, " Ettari      10,00"}})
            .colonne(caso.specifica)
            .Onorari()
            .colonne({{10, kRilievi}})
            .riga("Scala   1:1.000")
            .voce("Onorario Base : Ettari 10 x 865.000 =", "8.650.000");
        if (*caso.k)
            atteso.voce(std::string("Maggiorazioni : 8.650.000 x ") + caso.k + " =", caso.maggiorazione);
        atteso.Totali(caso.totale, caso.euro);
        EXPECT_EQ(Calcola(Caso({{3, caso.riga}})), atteso.Byte());
        EXPECT_EQ(totale, caso.valore);
    }
}

// Euro, 10 hectares at 1:1.000: 10 x 446.74 = 4,467.40. Two scales: 1:200
// with 0.125 ha (shown 0,13 in the data, 0,12 in the label, cut): 0.125 x
// 1474.48 = 184.31 -> 184,31; total 4,651.71.
TEST_F(ParcellaRPA, EttariInEuro) {
    Prepara(false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecificaDati)
        .colonne({{10, kRilievi}})
        .colonne({{1, "Scala 1:200"}, {18, " Ettari       0,13"}})
        .riga(k64Blank)
        .colonne({{1, "Scala 1:1.000"}, {18, " Ettari      10,00"}})
        .riga(k64Blank)
        .Onorari()
        .colonne({{10, kRilievi}})
        .riga("Scala   1:200")
        .voce("Onorario Base : Ettari 0,12 x 1.474,48 =", "184,31")
        .riga("Scala   1:1.000")
        .voce("Onorario Base : Ettari 10 x 446,74 =", "4.467,40")
        .Totali("4.651,71");
    EXPECT_EQ(Calcola(Caso({{1, "0.125,0,0,0,0,0,0"}, {3, "10,0,0,0,0,0,0"}})), atteso.Byte());
    EXPECT_DOUBLE_EQ(totale, 4651.71);
}

// Profiles, sections and GPS points in Lire. Profiles: 2.5 km x 1,240,000 =
// 3,100,000. Sections: 15 of 25 m at 30,000 + 5 x 2,500 = 42,500 ->
// 637,500; 4 of 18 m at 30,000 -> 120,000; 2 of 20.5 m at 30,000 + 0.5 x
// 2,500 = 31,250 -> 62,500. Points: 3 x 800,000 = 2,400,000. Total
// 6,320,000; / 1936.27 = 3264.007.. -> 3.264,01.
TEST_F(ParcellaRPA, ProfiliSezioniECapisaldiInLire) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecificaDati)
        .colonne({{20, "RILIEVO DI PROFILI LONGITUDINALI"}})
        .colonne({{1, "SCALA 1:2.000(L)/1:200(H) "}, {29, "Km.      2,50"}})
        .colonne({{20, "RILIEVO DI SEZIONI TRASVERSALI"}})
        .riga("Larghezza sezione : ml.     25,00      Numero sezioni :        15")
        .riga("Larghezza sezione : ml.     18,00      Numero sezioni :         4")
        .riga("Larghezza sezione : ml.     20,50      Numero sezioni :         2")
        .colonne({{20, "RILIEVO DI CAPISALDI CON TECNICHE GPS"}})
        .riga("Numero di punti :         3")
        .Onorari()
        .colonne({{19, "RILIEVO DI PROFILI LONGITUDINALI"}})
        .voce("Scala 1:2.000(L)/1:200(H) : Km. 2,5 x 1.240.000 =", "3.100.000")
        .colonne({{20, "RILIEVO DI SEZIONI TRASVERSALI"}})
        .voce(" n° 15 x 42.500 =", "637.500")
        .voce(" n° 4 x 30.000 =", "120.000")
        .voce(" n° 2 x 31.250 =", "62.500")
        .colonne({{17, "RILIEVO DI CAPISALDI CON TECNICHE GPS"}})
        .voce(" n° 3 x 800.000 =", "2.400.000")
        .Totali("6.320.000", "3.264,01");
    // Group 0 of 25 m, group 2 of 18 m, group 17 of 20.5 m; group 1 has a
    // width and no count: not printed.
    EXPECT_EQ(Calcola(Caso({{7, "2.5"}, {9, "25,15"}, {10, "30,0"}, {11, "18,4"}, {26, "20.5,2"}, {27, "3"}})),
              atteso.Byte());
    EXPECT_EQ(totale, 6320000);
}

// Euro: 3 points x 413.17 = 1,239.51; 1.5 km at 1:5.000/1:500 x 216.91 =
// 325.365 -> 325,36; 15 sections of 25 m at 15.49 + 5 x 1.29 = 21.94 ->
// 329.10. Total 1,893.97.
TEST_F(ParcellaRPA, ProfiliSezioniECapisaldiInEuro) {
    Prepara(false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecificaDati)
        .colonne({{20, "RILIEVO DI PROFILI LONGITUDINALI"}})
        .colonne({{1, "SCALA 1:5.000(L)/1:500(H) "}, {29, "Km.      1,50"}})
        .colonne({{20, "RILIEVO DI SEZIONI TRASVERSALI"}})
        .riga("Larghezza sezione : ml.     25,00      Numero sezioni :        15")
        .colonne({{20, "RILIEVO DI CAPISALDI CON TECNICHE GPS"}})
        .riga("Numero di punti :         3")
        .Onorari()
        .colonne({{19, "RILIEVO DI PROFILI LONGITUDINALI"}})
        .voce("Scala 1:5.000(L)/1:500(H) : Km. 1,5 x 216,91 =", "325,36")
        .colonne({{20, "RILIEVO DI SEZIONI TRASVERSALI"}})
        .voce(" n° 15 x 21,94 =", "329,10")
        .colonne({{17, "RILIEVO DI CAPISALDI CON TECNICHE GPS"}})
        .voce(" n° 3 x 413,17 =", "1.239,51")
        .Totali("1.893,97");
    EXPECT_EQ(Calcola(Caso({{8, "1.5"}, {9, "25,15"}, {27, "3"}})), atteso.Byte());
    EXPECT_DOUBLE_EQ(totale, 1893.97);
}

// Figures wider than their field of 10 are printed whole: 1,234,567.5
// hectares at 1:10.000 show "1.234.567,50" (12 characters) and push the
// surcharge columns of nothing; 123,456,789 points "123.456.789".
// 1,234,567.5 x 460,000 = 567,901,050,000; 123,456,789 x 800,000 =
// 98,765,431,200,000.
TEST_F(ParcellaRPA, CifreOltreIlCampoStampateIntere) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecificaDati)
        .colonne({{10, kRilievi}})
        .colonne({{1, "Scala 1:10.000"}, {18, " Ettari 1.234.567,50"}})
        .riga(k64Blank)
        .colonne({{20, "RILIEVO DI CAPISALDI CON TECNICHE GPS"}})
        .riga("Numero di punti :123.456.789");
    const std::string documento = Calcola(Caso({{6, "1234567.5,0,0,0,0,0,0"}, {27, "123456789"}}));
    EXPECT_EQ(documento.substr(0, atteso.Byte().size()), atteso.Byte());
    EXPECT_EQ(totale, 567901050000.0 + 98765431200000.0);
}

// The largest values the window takes (1E+12 in the decimal boxes, the
// 32-bit counts) give a whole statement: nothing overflows on the way. The
// surcharge label, 54 characters or more, loses its blanks; amounts of 30
// digits run past their columns and past the page.
TEST_F(ParcellaRPA, ValoriMassimiSenzaTraboccare) {
    const RigheOltrePagina cifreOltreLeColonne;
    Prepara(true);
    const std::string documento = Calcola(Caso({{1, "1E12,1E12,1,1,1,1,1"},
                                                {7, "1E12"},
                                                {9, "1E12,2147483647"},
                                                {26, "1E12,2147483647"},
                                                {27, "2147483647"}}));
    EXPECT_NE(documento.find("Maggiorazioni:"), std::string::npos);
    EXPECT_NE(documento.find("Numero di punti :2.147.483.647"), std::string::npos);
    EXPECT_GT(totale, 1e27);
    EXPECT_LT(totale, 1e30);
}

// An empty case: heading, both banners, totals of 0.
TEST_F(ParcellaRPA, CasoVuoto) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecificaDati).Onorari().Totali("0", "0");
    EXPECT_EQ(Calcola(Caso({})), atteso.Byte());
    EXPECT_EQ(totale, 0);
}

// A case file that does not read: an ErroreFile naming it, nothing printed.
TEST_F(ParcellaRPA, CasoIlleggibile) {
    for (const std::string& rotto : {std::string("10,0,0,0,0,0,0\r\n"), Caso({{2, "5,0,2,0,0,0,0"}})}) {
        Prepara(true);
        ScriviByte(Gen.FileDati, rotto);
        try {
            CalcoloParcellaRPA(totale);
            ADD_FAILURE() << "letto";
        } catch (const ErroreFile& errore) {
            EXPECT_NE(std::string(errore.what()).find("INP_RPA.DAP"), std::string::npos) << errore.what();
        }
        EXPECT_TRUE(Gen.CanaleDocumento.testo().empty());
    }
}

}  // namespace
}  // namespace velto::test
