// Whole statements of building-survey cases. Every figure is worked out by
// hand in the comments from the rates per m2 and m3 (Lire; in Euro each rate
// is LireInEuro of its Lire value), the surcharge coefficient
// k = 0.3 x a + 0.3 x b + 0.3 x c, and the fee lines' rules: amounts cut to
// the lira (Lire) or the cent (Euro) as printed, label figures with at most
// two decimals, cut. The Euro value of a Lire total is the total / 1936.27,
// half up to the cent.
#include <string>
#include <utility>
#include <vector>

#include "errore_file.h"
#include "lire_euro.h"
#include "parcella_atteso.h"
#include "parcella_rim.h"
#include "tariffe_rim.h"

namespace velto::test {
namespace {

const std::string kFrase = "per le prestazioni di rilievo dei manufatti relativo a :";
const std::string k13Blank(13, ' ');

// A case file: every item 0 but the lines given (by their number, 1 to 22),
// then the advances of a new case.
std::string Caso(const std::vector<std::pair<int, std::string>>& righe) {
    std::string testo;
    for (int n = 1; n <= 22; ++n) {
        std::string riga = n <= 12 ? "0,0,0,0" : n == 13 || n == 18 ? "0" : "0,0";
        for (const auto& [numero, valore] : righe)
            if (numero == n)
                riga = valore;
        testo += riga + "\r\n";
    }
    return testo + "0,0,\"\",1\r\n";
}

// The column titles of a block of the data section.
Atteso& Titoli(Atteso& atteso, const std::string& titolo) {
    return atteso.colonne({{1, titolo}, {29, "Strutture"}, {40, "Num Impianti"}, {55, "Manufatto Vincolato"}});
}

class ParcellaRIM : public ProvaParcella {
protected:
    void Prepara(bool lire) { ProvaParcella::Prepara("RIM", lire); }
    std::string Calcola(const std::string& caso) {
        return ProvaParcella::Calcola(caso, [this] { CalcoloParcellaRIM(totale); });
    }
    double totale = -1;
};

// Regular plans at 1:10, Lire, rate 770, no surcharges. The data row shows
// the area with the pattern's two decimals, rounded; the label at most two,
// cut; the base q x 770 is cut to the lira.
struct CasoPianta {
    const char* riga;
    const char* dato;
    const char* etichetta;
    const char* importo;
    const char* euro;
    double totale;
};

TEST_F(ParcellaRIM, PiantaRegolareInLire) {
    const CasoPianta casi[] = {
        // 120.5 x 770 = 92,785; 92,785 / 1936.27 = 47.919.. -> 47,92.
        {"120.5,0,0,0", "    120,50", "120,5", "92.785", "47,92", 92785},
        // 120.55 x 770 = 92,823.5 -> 92.823 (cut, not rounded);
        // 92,823 / 1936.27 = 47.939.. -> 47,94.
        {"120.55,0,0,0", "    120,55", "120,55", "92.823", "47,94", 92823},
    };
    for (const CasoPianta& caso : casi) {
        SCOPED_TRACE(caso.riga);
        Prepara(true);
        Atteso atteso(true);
        atteso.Intestazione(kFrase, kSpecificaDati).colonne({{30, "RILIEVO DI PIANTE"}});
        Titoli(atteso, "PIANTE REGOLARI")
            .colonne({{1, "Scala 1:10"}, {12, " mq."}, {16, caso.dato}})
            .Onorari()
            .colonne({{30, "RILIEVO DI PIANTE"}})
            .riga("PIANTE REGOLARI")
            .voce(std::string("Onorario Base :  mq. ") + caso.etichetta + " x 770 =", caso.importo)
            .Totali(caso.importo, caso.euro);
        EXPECT_EQ(Calcola(Caso({{1, caso.riga}})), atteso.Byte());
        EXPECT_EQ(totale, caso.totale);
    }
}

// 100 m2 of regular plan at 1:10: base 100 x 770 = 77,000, then the
// surcharge line base x k.
struct CasoMaggiorazioni {
    const char* riga;
    const char* impianti;  // column b of the data row, empty for none
    const char* k;
    const char* maggiorazione;
    const char* totale;
    const char* euro;
};

TEST_F(ParcellaRIM, MaggiorazioniSuUnaBaseDi77000) {
    const CasoMaggiorazioni casi[] = {
        // a and c: k = 0.3 + 0 + 0.3 = 0,6; 77,000 x 0.6 = 46,200;
        // 123,200 / 1936.27 = 63.627.. -> 63,63.
        {"100,1,0,1", "", "0,6", "46.200", "123.200", "63,63"},
        // a, b 1, c: k = 0.3 + 0.3 + 0.3 = 0,9; 77,000 x 0.9 = 69,300;
        // 146,300 / 1936.27 = 75.557.. -> 75,56.
        {"100,1,1,1", " 1 ", "0,9", "69.300", "146.300", "75,56"},
        // a, b 100, c: k = 0.3 + 30 + 0.3 = 30,6; 77,000 x 30.6 = 2,356,200;
        // 2,433,200 / 1936.27 = 1256.643.. -> 1.256,64.
        {"100,1,100,1", " 100 ", "30,6", "2.356.200", "2.433.200", "1.256,64"},
    };
    for (const CasoMaggiorazioni& caso : casi) {
        SCOPED_TRACE(caso.riga);
        Prepara(true);
        Atteso atteso(true);
        atteso.Intestazione(kFrase, kSpecificaDati).colonne({{30, "RILIEVO DI PIANTE"}});
        Titoli(atteso, "PIANTE REGOLARI");
        if (*caso.impianti)
            atteso.colonne(
                {{1, "Scala 1:10"}, {12, " mq."}, {16, "    100,00"}, {33, "sì"}, {44, caso.impianti}, {64, "sì"}});
        else
            atteso.colonne({{1, "Scala 1:10"}, {12, " mq."}, {16, "    100,00"}, {33, "sì"}, {64, "sì"}});
        atteso.Onorari()
            .colonne({{30, "RILIEVO DI PIANTE"}})
            .riga("PIANTE REGOLARI")
            .voce("Onorario Base :  mq. 100 x 770 =", "77.000")
            .voce(std::string("Maggiorazioni : 77.000 x ") + caso.k + " =", caso.maggiorazione)
            .Totali(caso.totale, caso.euro);
        EXPECT_EQ(Calcola(Caso({{1, caso.riga}})), atteso.Byte());
    }
}

// Euro, 120.5 m2 of regular plan at 1:20 with surcharge a. Rate 640 / 1936.27
// = 0.3305.. -> 0,33; base 120.5 x 0.33 = 39.765 -> 39,76 (cut); the
// surcharge works on the base as printed: 39.76 x 0.3 = 11.928 -> 11,92.
// Total 39.76 + 11.92 = 51,68.
TEST_F(ParcellaRIM, EuroTariffaConvertitaBaseTagliata) {
    Prepara(false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecificaDati).colonne({{30, "RILIEVO DI PIANTE"}});
    Titoli(atteso, "PIANTE REGOLARI")
        .colonne({{1, "Scala 1:20"}, {12, " mq."}, {16, "    120,50"}, {33, "sì"}})
        .Onorari()
        .colonne({{30, "RILIEVO DI PIANTE"}})
        .riga("PIANTE REGOLARI")
        .voce("Onorario Base :  mq. 120,5 x 0,33 =", "39,76")
        .voce("Maggiorazioni : 39,76 x 0,3 =", "11,92")
        .Totali("51,68");
    EXPECT_EQ(Calcola(Caso({{3, "120.5,1,0,0"}})), atteso.Byte());
    EXPECT_DOUBLE_EQ(totale, 51.68);
}

// Euro, regular plan at 1:10 with surcharge c, irregular plan at 1:500 and
// three floors.
// 1:10: rate 770 / 1936.27 = 0.3976.. -> 0.40, shown 0,4; base 120.5 x 0.4 =
// 48.2: 48,20 in the amount column, 48,2 in the surcharge label;
// c: k 0,3, 48.2 x 0.3 = 14,46.
// 1:500 irregular: rate 390 / 1936.27 = 0.2014.. -> 0.20, shown 0,2; base
// 10 x 0.2 = 2,00.
// Floors: 42,950 / 1936.27 = 22.1818.. -> 22,18; 3 x 22.18 = 66,54.
// Total 48.20 + 14.46 + 2.00 + 66.54 = 131,20.
TEST_F(ParcellaRIM, EuroPianteRegolariEIrregolariEPiani) {
    Prepara(false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecificaDati).colonne({{30, "RILIEVO DI PIANTE"}});
    Titoli(atteso, "PIANTE REGOLARI").colonne({{1, "Scala 1:10"}, {12, " mq."}, {16, "    120,50"}, {64, "sì"}});
    Titoli(atteso, "PIANTE IRREGOLARI")
        .colonne({{1, "Scala 1:500"}, {12, " mq."}, {16, "     10,00"}})
        .riga("Numero Piani Rilevati : 3 ")
        .Onorari()
        .colonne({{30, "RILIEVO DI PIANTE"}})
        .riga("PIANTE REGOLARI")
        .voce("Onorario Base :  mq. 120,5 x 0,4 =", "48,20")
        .voce("Maggiorazioni : 48,2 x 0,3 =", "14,46")
        .riga("PIANTE IRREGOLARI")
        .voce("Onorario Base :  mq. 10 x 0,2 =", "2,00")
        .voce("Compenso per numero piani: n° 3 x 22,18 =", "66,54")
        .Totali("131,20");
    EXPECT_EQ(Calcola(Caso({{1, "120.5,0,0,1"}, {12, "10,0,0,0"}, {13, "3"}})), atteso.Byte());
}

// Lire. Elevations: regular 100 m2 x 520 = 52,000; complex 10 m2 x 1,720 =
// 17,200 with a and b 2: k = 0.3 + 0.6 + 0 = 0,9, 17,200 x 0.9 = 15,480;
// 4 elevations x 42,950 = 171,800. Sections: regular 80 m3 x 50 = 4,000
// with c: k 0,3, 1,200; complex 20 m3 x 90 = 1,800.
// Total 52,000 + 17,200 + 15,480 + 171,800 + 4,000 + 1,200 + 1,800 =
// 263,480; 263,480 / 1936.27 = 136.075.. -> 136,08.
// Their rows reach the columns of a and b with blanks; the data titles say
// COMPLESSI/COMPLESSE, the fee lines IRREGOLARI; sections' unit "mc. " has
// one blank after the colon.
TEST_F(ParcellaRIM, ProspettiESezioni) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecificaDati).colonne({{30, "RILIEVO DI PROSPETTI"}});
    Titoli(atteso, "PROSPETTI REGOLARI").colonne({{12, " mq."}, {16, "    100,00"}, {33, "  "}, {44, k13Blank}});
    Titoli(atteso, "PROSPETTI COMPLESSI")
        .colonne({{12, " mq."}, {16, "     10,00"}, {33, "sì"}, {44, " 2 "}})
        .riga("Numero Prospetti Rilevati : 4 ")
        .colonne({{30, "RILIEVO DI SEZIONI"}});
    Titoli(atteso, "SEZIONI REGOLARI")
        .colonne({{12, " mc."}, {16, "     80,00"}, {33, "  "}, {44, k13Blank}, {64, "sì"}});
    Titoli(atteso, "SEZIONI COMPLESSE")
        .colonne({{12, " mc."}, {16, "     20,00"}, {33, "  "}, {44, k13Blank}})
        .Onorari()
        .colonne({{30, "RILIEVO DI PROSPETTI"}})
        .riga("PROSPETTI REGOLARI")
        .voce("Onorario Base :  mq. 100 x 520 =", "52.000")
        .riga("PROSPETTI IRREGOLARI")
        .voce("Onorario Base :  mq. 10 x 1.720 =", "17.200")
        .voce("Maggiorazioni : 17.200 x 0,9 =", "15.480")
        .voce("Compenso per numero prospetti: n° 4 x 42.950 =", "171.800")
        .colonne({{30, "RILIEVO DI SEZIONI"}})
        .riga("SEZIONI REGOLARI")
        .voce("Onorario Base : mc. 80 x 50 =", "4.000")
        .voce("Maggiorazioni : 4.000 x 0,3 =", "1.200")
        .riga("SEZIONI IRREGOLARI")
        .voce("Onorario Base : mc. 20 x 90 =", "1.800")
        .Totali("263.480", "136,08");
    const std::string caso = Caso({{14, "100,10"}, {15, "0,1"}, {16, "0,2"}, {18, "4"}, {19, "80,20"}, {22, "1,0"}});
    EXPECT_EQ(Calcola(caso), atteso.Byte());
    EXPECT_EQ(totale, 263480);
}

// 1,000,000 m2 at 1:500 with a: "1.000.000,00" is two characters wider than
// its field and is printed whole, moving the a column from 33 to 35.
// Base 1,000,000 x 130 = 130,000,000; k 0,3: 39,000,000; total 169,000,000;
// 169,000,000 / 1936.27 = 87281.215.. -> 87.281,22.
TEST_F(ParcellaRIM, AreaPiuLargaDelCampoStampataIntera) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecificaDati).colonne({{30, "RILIEVO DI PIANTE"}});
    Titoli(atteso, "PIANTE REGOLARI")
        .colonne({{1, "Scala 1:500"}, {12, " mq."}, {16, "1.000.000,00"}, {35, "sì"}})
        .Onorari()
        .colonne({{30, "RILIEVO DI PIANTE"}})
        .riga("PIANTE REGOLARI")
        .voce("Onorario Base :  mq. 1.000.000 x 130 =", "130.000.000")
        .voce("Maggiorazioni : 130.000.000 x 0,3 =", "39.000.000")
        .Totali("169.000.000", "87.281,22");
    EXPECT_EQ(Calcola(Caso({{11, "1000000,1,0,0"}})), atteso.Byte());
}

// Nothing to pay: the heading, the two banners and totals of 0, whatever
// surcharges or counts stand beside quantities of 0.
TEST_F(ParcellaRIM, QuantitaNulleSoloIntestazioneEBanner) {
    const std::vector<std::pair<int, std::string>> casi[] = {
        {},
        // Surcharges on scales, elevations and sections of area 0.
        {{1, "0,1,5,1"}, {10, "0,1,0,0"}, {15, "1,1"}, {16, "3,0"}, {22, "0,1"}},
        // Floors without plan areas, elevations without elevation areas.
        {{13, "3"}, {18, "2"}, {19, "0,0"}},
    };
    for (const auto& righe : casi) {
        Prepara(true);
        Atteso atteso(true);
        atteso.Intestazione(kFrase, kSpecificaDati).Onorari().Totali("0", "0");
        EXPECT_EQ(Calcola(Caso(righe)), atteso.Byte());
        EXPECT_EQ(totale, 0);
    }
}

// The rates of the tariff in Lire, and in Euro LireInEuro of each, worked out
// at every call: a Lire call after a Euro one gives the Lire rates again.
TEST(TariffeRIM, EuroDaiLireAOgniChiamata) {
    struct Tariffa {
        double lire;
        double euro;
    };
    // 770 / 1936.27 = 0.3976.. -> 0.40; 640 -> 0.3305.. -> 0.33; and so on.
    const Tariffa pianteReg[] = {{770, 0.40}, {640, 0.33}, {520, 0.27}, {390, 0.20}, {260, 0.13}, {130, 0.07}};
    const Tariffa pianteIrr[] = {{2060, 1.06}, {1670, 0.86}, {1290, 0.67}, {1030, 0.53}, {640, 0.33}, {390, 0.20}};
    for (int giro = 0; giro < 2; ++giro) {
        const TariffeRIM euro = CompilaTariffeRIM(false);
        const TariffeRIM lire = CompilaTariffeRIM(true);
        for (int i = 0; i < ScaleRIM; ++i) {
            EXPECT_EQ(lire.TARIFFA_PIANTA_REG[i], pianteReg[i].lire);
            EXPECT_EQ(lire.TARIFFA_PIANTA_IRR[i], pianteIrr[i].lire);
            EXPECT_EQ(euro.TARIFFA_PIANTA_REG[i], pianteReg[i].euro);
            EXPECT_EQ(euro.TARIFFA_PIANTA_IRR[i], pianteIrr[i].euro);
            EXPECT_EQ(euro.TARIFFA_PIANTA_REG[i], LireInEuro(lire.TARIFFA_PIANTA_REG[i]));
            EXPECT_EQ(euro.TARIFFA_PIANTA_IRR[i], LireInEuro(lire.TARIFFA_PIANTA_IRR[i]));
        }
        const std::pair<double TariffeRIM::*, Tariffa> singole[] = {
            {&TariffeRIM::TARIFFA_PRO_REG, {520, 0.27}},   {&TariffeRIM::TARIFFA_PRO_IRR, {1720, 0.89}},
            {&TariffeRIM::TARIFFA_SEZ_REG, {50, 0.03}},    {&TariffeRIM::TARIFFA_SEZ_IRR, {90, 0.05}},
            {&TariffeRIM::COMPENSO_PIANO, {42950, 22.18}}, {&TariffeRIM::COMPENSO_PROSPETTO, {42950, 22.18}},
        };
        for (const auto& [campo, tariffa] : singole) {
            EXPECT_EQ(lire.*campo, tariffa.lire);
            EXPECT_EQ(euro.*campo, tariffa.euro);
            EXPECT_EQ(euro.*campo, LireInEuro(lire.*campo));
        }
    }
}

// A case file that does not read: the error names it, and nothing is printed.
TEST_F(ParcellaRIM, CasoIlleggibileNessunaRiga) {
    Prepara(true);
    ScriviByte(Gen.FileDati, Caso({{5, "120.5,2,0,0"}}));
    try {
        CalcoloParcellaRIM(totale);
        ADD_FAILURE() << "the case was read";
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "INP_RIM.DAP");
    }
    EXPECT_EQ(Gen.CanaleDocumento.testo(), "");
}

}  // namespace
}  // namespace velto::test
