// Whole statements of worked appraisal cases. Every figure is derived by hand
// in the comments from Tabella F (per mille of the table, straight-line
// between breakpoints, times the period multiplier 1, 1.3225, 1.520875,
// 1.82505, 2.19006; above 5,000,000,000 Lire period 5 loses its last factor
// and stays 1.82505), over 10 and cut to the decimals of its amount in Lire
// (4 up to 1,000,000, 5 up to 10,000,000, 6 up to 500,000,000, 8 up to
// 100,000,000,000, 9 above); fee = ((percentage x base) x difficulty factor)
// x kind coefficient (SOMMARIA 0.5, ANALITICA 2, any other 1) / 100 x art.
// 13 multiplier, cut to the lira in Lire, to the cent as printed in Euro.
// CAC.CFG gives 30 % for every amount (multiplier 1,3); "ASSEGNATA" at 0 %
// gives the multiplier 1, no art. 13 section and no text on the formulas.
#include <vector>

#include "errore_file.h"
#include "parcella_atteso.h"
#include "parcella_pes.h"

namespace velto::test {
namespace {

const std::string kFrase = "Per perizia estimativa relativa a :";

class ParcellaPES : public ProvaParcella {
protected:
    void Prepara(bool lire, bool senzaCompensi = true) {
        ProvaParcella::Prepara("PES", lire);
        if (senzaCompensi) {
            Gen.CriterioCompensi = "ASSEGNATA";
            Gen.PercCompensiAssegnata = 0;
        }
    }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaPES); }
};

// The lot's line and its amount in the works column.
void Importo(Atteso& atteso, const std::string& lotto, const std::string& importo) {
    atteso.riga(lotto).colonne({{5, " - Importo Perizia "}, {48, atteso.Colonna(importo, 16)}});
}

// The three lines that open a lot among the fees.
void Lotto(Atteso& atteso, const std::string& classe, const std::string& decreto, const std::string& tipo,
           const std::string& difficolta) {
    atteso.riga("CLASSE : " + classe + " ( Tabella F  del " + decreto + ")")
        .riga(" Tipo di Perizia    : " + tipo)
        .riga(" Percentuale di aumento per difficoltà : " + difficolta + "%");
}

// The percentage line of a fee item, with its base in the works column.
void Percentuale(Atteso& atteso, const std::string& etichetta, const std::string& base) {
    atteso.colonne({{1, etichetta}, {38, " su  "}, {48, atteso.Colonna(base, 16)}});
}

// One fee item: the percentage line with its base, the formula with its fee.
struct Voce {
    std::string etichetta;
    std::string base;
    std::string formula;
    std::string onorario;
};

// A case of one lot of class 1, multiplier 1.
struct UnLotto {
    const char* nome;
    bool lire;
    std::string riga;  // the lot's line in the case file
    std::string importo;
    std::string decreto;
    std::string tipo;
    std::string difficolta;
    std::vector<Voce> voci;
    std::string totale;
    std::string euro;  // of the total, in Lire only
};

const UnLotto kUnLotto[] = {
    // Period 5, 1,000,000 Lire, "SOMMARIA", difficulty 10: at the breakpoint
    // 1,000,000, 2.19006 x 12.6 / 10 = 2.7594756 -> 2,7594 % (4 decimals).
    // Fee 2.7594 x 1,000,000 x 1.1 x 0.5 / 100 = 15,176.7 -> 15,176; onorari
    // 15,176 and compensi 0. In Euro 15,176 / 1936.27 = 7.8377.. -> 7,84.
    {"sommaria",
     true,
     "\"5\",\"1\",\"SOMMARIA\",1000000,10",
     "1.000.000",
     "D.M. 11-giugno-1987",
     "SOMMARIA",
     "10",
     {{" Percentuale  tabella F = 2,7594%", "1.000.000", " 0,5 x 1,1 x 2,7594% x 1.000.000 =", "15.176"}},
     "15.176",
     "7,84"},
    // "ANALITICA", difficulty 10, 6,000,000,000 Lire. Percentages (8
    // decimals): 2.19006 x 1.115 / 10 = 0.24419169 at 5,000,000,000; above
    // it 1.82505 x 1.115 / 10 = 0.203493075 -> 0,20349307 %, in period 4 on
    // both sides.
    // Period 5, two items: 0.24419169 x 5,000,000,000 x 1.1 x 2 / 100 =
    // 26,861,085.9 -> 26,861,085; 0.20349307 x 1,000,000,000 x 1.1 x 2 / 100
    // = 4,476,847.54 -> 4,476,847; sum 31,337,932, in Euro 16,184.69.
    {"analitica periodo 5",
     true,
     "\"5\",\"1\",\"ANALITICA\",6000000000,10",
     "6.000.000.000",
     "D.M. 11-giugno-1987",
     "ANALITICA",
     "10",
     {{" Percentuale tabella F = 0,24419169%", "5.000.000.000",
       " 2 x 1,1 x 0,24419169% x 5.000.000.000 =", "26.861.085"},
      {" Percentuale tabella F = 0,20349307%", "1.000.000.000",
       " 2 x 1,1 x 0,20349307% x 1.000.000.000 =", "4.476.847"}},
     "31.337.932",
     "16.184,69"},
    // Period 4, one item: 0.20349307 x 6,000,000,000 x 1.1 x 2 / 100 =
    // 26,861,085.24 -> 26,861,085, in Euro 13,872.59.
    {"analitica periodo 4",
     true,
     "\"4\",\"1\",\"ANALITICA\",6000000000,10",
     "6.000.000.000",
     "D.M. 29-giugno-1981",
     "ANALITICA",
     "10",
     {{" Percentuale  tabella F = 0,20349307%", "6.000.000.000",
       " 2 x 1,1 x 0,20349307% x 6.000.000.000 =", "26.861.085"}},
     "26.861.085",
     "13.872,59"},
    // Exactly the limit in period 5 is not above it: one item at
    // 0,24419169 %. Fee 0.24419169 x 5,000,000,000 x 0.5 / 100 =
    // 6,104,792.25 -> 6,104,792, in Euro 3,152.86.
    {"il limite",
     true,
     "\"5\",\"1\",\"SOMMARIA\",5000000000,0",
     "5.000.000.000",
     "D.M. 11-giugno-1987",
     "SOMMARIA",
     "0",
     {{" Percentuale  tabella F = 0,24419169%", "5.000.000.000", " 0,5 x 0,24419169% x 5.000.000.000 =", "6.104.792"}},
     "6.104.792",
     "3.152,86"},
    // Euro: the limit is LireInEuro(5,000,000,000) = 2,582,284.50. A lot of
    // exactly the limit is one item looked up at 5,000,000,000 Lire
    // (EuroInLire of it, 5,000,000,009, would take the rate above the
    // limit): 0.24419169 x 2,582,284.50 x 0.5 / 100 = 3,152.862.. -> 3.152,86.
    {"il limite in euro",
     false,
     "\"5\",\"1\",\"SOMMARIA\",2582284.5,0",
     "2.582.284,50",
     "D.M. 11-giugno-1987",
     "SOMMARIA",
     "0",
     {{" Percentuale  tabella F = 0,24419169%", "2.582.284,50", " 0,5 x 0,24419169% x 2.582.284,50 =", "3.152,86"}},
     "3.152,86",
     ""},
    // 3,000,000.00 Euro is two items: the same 3.152,86 on 2.582.284,50, and
    // the excess 417.715,50 at the rate of EuroInLire(3,000,000) =
    // 5,808,810,000 Lire, 0,20349307 % (8 decimals): 0.20349307 x 417,715.50
    // x 0.5 / 100 = 425.011.. -> 425,01; sum 3.577,87.
    {"oltre il limite in euro",
     false,
     "\"5\",\"1\",\"SOMMARIA\",3000000,0",
     "3.000.000,00",
     "D.M. 11-giugno-1987",
     "SOMMARIA",
     "0",
     {{" Percentuale tabella F = 0,24419169%", "2.582.284,50", " 0,5 x 0,24419169% x 2.582.284,50 =", "3.152,86"},
      {" Percentuale tabella F = 0,20349307%", "417.715,50", " 0,5 x 0,20349307% x 417.715,50 =", "425,01"}},
     "3.577,87",
     ""},
    // A kind outside the three counts 1 and shows no factor; an amount wider
    // than the works column (17 characters) is printed whole. Period 1,
    // 1,000,000,000,000 Lire: above the limit, 1 x 1.115 / 10 = 0.1115 % (9
    // decimals, trailing zeros dropped). Fee 0.1115 x 1,000,000,000,000 / 100
    // = 1,115,000,000; in Euro 575,849.44.
    {"tipo fuori tabella",
     true,
     "\"1\",\"1\",\"STIMA\",1000000000000,0",
     "1.000.000.000.000",
     "D.M. 25-febbraio-1965",
     "STIMA",
     "0",
     {{" Percentuale  tabella F = 0,1115%", "1.000.000.000.000", " 0,1115% x 1.000.000.000.000 =", "1.115.000.000"}},
     "1.115.000.000",
     "575.849,44"},
};

TEST_F(ParcellaPES, UnLottoDiClasseUno) {
    for (const UnLotto& c : kUnLotto) {
        SCOPED_TRACE(c.nome);
        Prepara(c.lire);
        Atteso atteso(c.lire);
        atteso.Intestazione(kFrase, kSpecifica);
        Importo(atteso, "1 - CLASSE   1  COSTRUZIONI EDILIZIE", c.importo);
        atteso.Onorari();
        Lotto(atteso, "1", c.decreto, c.tipo, c.difficolta);
        for (const Voce& v : c.voci) {
            Percentuale(atteso, v.etichetta, v.base);
            atteso.voce(v.formula, v.onorario);
        }
        atteso.Totali(c.totale, c.euro);
        EXPECT_EQ(Calcola("1\r\n" + c.riga + "\r\n0,0,\"\",1\r\n"), atteso.Byte());
    }
}

// Lots of two periods, each naming its decree, with the art. 13 multiplier
// 1,3 (CAC.CFG: 30 % on the total 10,750,000) on every formula.
//  1: period 3, class 3, "PARTICOLAREGGIATA", 750,000, difficulty 0: half-way
//     from 500,000 (16.8) to 1,000,000 (13.44), 1.520875 x 15.12 / 10 =
//     2.299563 -> 2,2995 %; neither factor is shown. Fee 2.2995 x 750,000 x
//     1 x 1 / 100 x 1.3 = 22,420.125 -> 22,420.
//  2: period 4, class 9, "ANALITICA", 10,000,000, difficulty 12.5 (factor
//     1,125): at the breakpoint, 1.82505 x 6.3 / 10 = 1.1497815 -> 1,14978 %
//     (5 decimals). Fee 1.14978 x 10,000,000 x 1.125 x 2 / 100 x 1.3 =
//     336,310.65 -> 336,310.
// Sum 358,730: onorari 358,730 / 1.3 = 275,946.15 -> 275,946 (cut to the
// lira), compensi 82,784; the total is their sum, 358,730 (onorari left
// uncut would make the compensi 82,783.85, and the total 358,729). In Euro
// 358,730 / 1936.27 = 185.267.. -> 185,27.
TEST_F(ParcellaPES, PiuPeriodiConCompensiAccessori) {
    Prepara(true, false);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica);
    Importo(atteso, "1 - CLASSE   3  IMPIANTI DI SERVIZI GENERALI", "750.000");
    Importo(atteso, "2 - CLASSE   9  PONTI, MANUFATTI ISOLATI, STRUTTURE SPECIALI", "10.000.000");
    atteso.Compensi("30", "10.750.000").Onorari();
    Lotto(atteso, "3", "D.M. 13-aprile-1976", "PARTICOLAREGGIATA", "0");
    Percentuale(atteso, " Percentuale  tabella F = 2,2995%", "750.000");
    atteso.voce(" 2,2995% x 750.000 x 1,3 =", "22.420");
    Lotto(atteso, "9", "D.M. 29-giugno-1981", "ANALITICA", "12,5");
    Percentuale(atteso, " Percentuale  tabella F = 1,14978%", "10.000.000");
    atteso.voce(" 2 x 1,125 x 1,14978% x 10.000.000 x 1,3 =", "336.310").Totali("358.730", "185,27");
    EXPECT_EQ(Calcola("2\r\n"
                      "\"3\",\"3\",\"PARTICOLAREGGIATA\",750000,0\r\n"
                      "\"4\",\"9\",\"ANALITICA\",10000000,12.5\r\n"
                      "0,0,\"\",1\r\n"),
              atteso.Byte());
}

// A case of no lots: no works amount, so the multiplier is 0 and nothing is
// divided by it; the heading, both section lines and totals of 0.
TEST_F(ParcellaPES, NessunLotto) {
    Prepara(true, false);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica).Onorari().Totali("0", "0");
    EXPECT_EQ(Calcola("0\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// A case file that does not read prints nothing.
TEST_F(ParcellaPES, CasoIlleggibileNonStampaNulla) {
    Prepara(true);
    try {
        Calcola("1\r\n\"7\",\"1\",\"SOMMARIA\",1000000,0\r\n0,0,\"\",1\r\n");
        ADD_FAILURE() << "calculated";
    } catch (const ErroreFile& e) {
        EXPECT_EQ(e.file(), "INP_PES.DAP");
    }
    EXPECT_TRUE(Gen.CanaleDocumento.testo().empty());
}

TEST(PES, CoefficientiENomiDelleClassi) {
    EXPECT_EQ(CoefficienteTipoPeriziaPES("SOMMARIA"), 0.5);
    EXPECT_EQ(CoefficienteTipoPeriziaPES("ANALITICA"), 2);
    EXPECT_EQ(CoefficienteTipoPeriziaPES("PARTICOLAREGGIATA"), 1);
    EXPECT_EQ(CoefficienteTipoPeriziaPES("sommaria"), 1);
    EXPECT_EQ(NomeClassePES("8"), "  ACQUEDOTTI e FOGNATURE");
    EXPECT_EQ(NomeClassePES("0"), "");
    EXPECT_EQ(NomeClassePES("X"), "");
}

}  // namespace
}  // namespace velto::test
