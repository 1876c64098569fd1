// Whole condition-survey statements of worked cases. Every figure is derived
// by hand in the comments from the bracket tables (excess x rate + base, at
// January 1993 values) and from the test's IND.CFG below, whose indices all
// stand on one base (no linking coefficient): 100 in every month but June
// 1999 (110, so +10 %) and March 2001 (103.456, so +3.456 %, shown as 3,45).
// Lire fees are cut to the lira and Euro fees to the cent once printed, and
// the sums take the printed values.
#include <filesystem>

#include "errore_calcolo.h"
#include "errore_file.h"
#include "parcella_atteso.h"
#include "parcella_stc.h"

namespace velto::test {
namespace {

std::string FileIndici() {
    std::string testo = "\"Indici ISTAT di prova\"\r\n";
    for (int anno = 1981; anno <= 2001; ++anno) {
        testo += "\"" + std::to_string(anno) + "\",1995";
        for (int mese = 1; mese <= 12; ++mese) {
            const char* indice = anno == 1999 && mese == 6 ? "110" : anno == 2001 && mese == 3 ? "103.456" : "100";
            testo += std::string(",") + indice;
        }
        testo += "\r\n";
    }
    return testo;
}

class ParcellaSTC : public ProvaParcella {
protected:
    void Prepara(bool lire) {
        ProvaParcella::Prepara("STC", lire);
        ScriviByte("IND.CFG", FileIndici());
    }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaSTC); }
};

const std::string kFrase = "per le prestazioni di accertamento/verifica stati di consistenza relative a :";
const std::string kOnorario = "=============== SPECIFICA ONORARIO A BASE GENNAIO 1993 =================";
const std::string kRivalutazione = "================= RIVALUTAZIONE MONETARIA ONORARIO =====================";

// A line of the data section: the label, the unit at column 24, the quantity
// ending in column 39.
Atteso& Dato(Atteso& atteso, const std::string& etichetta, const std::string& unita, const std::string& quantita) {
    return atteso.colonne({{1, etichetta}, {24, unita}, {40 - static_cast<int>(quantita.size()), quantita}});
}

// The revaluation block; `meseAnno` as printed (" 6 - 1999 ").
Atteso& Rivalutazione(Atteso& atteso, const std::string& meseAnno, const std::string& percentuale,
                      const std::string& importo) {
    return atteso.riga(kRivalutazione)
        .colonne({{1, "Percentuale rivalutazione da Gennaio-1993 a" + meseAnno}, {56, percentuale + "%"}})
        .voce("Rivalutazione monetaria Onorario ", importo);
}

// 3,000 m2 alone, June 1999, advances of 13,500 Lire.
// Surface: 2,001 to 5,000: 200,000 + 85 x (3,000 - 2,000) = 285,000, text
// "200.000 + 85x1.000". Base 285,000; revaluation 10 % = 28,500; fees
// 313,500; less 13,500 = 300,000, in Euro 300,000 / 1936.27 = 154.937 -> 154,94.
TEST_F(ParcellaSTC, SoloSuperficieConAcconti) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecificaDati);
    Dato(atteso, "Superficie interessata ", "mq.  ", "3.000")
        .riga(kOnorario)
        .riga("Onorario in funzione della superficie ")
        .voce(" 200.000 + 85x1.000", "285.000");
    Rivalutazione(atteso, " 6 - 1999 ", "10", "28.500")
        .SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "313.500")
        .colonne({{6, "a detrarre ACCONTI"}, {56, atteso.Colonna("13.500", 14)}})
        .Competenze("300.000", "154,94");
    EXPECT_EQ(Calcola("3000,0,0,0,0,1999,6,0\r\n0,13500,\"\",1\r\n"), atteso.Byte());
    EXPECT_EQ(Gen.Acconti, 13500);
}

// 3,000 m2, 2 parcels, 10 map lots, 600 m3, the road-frontage increase, June 1999.
// Lire: surface 285,000 (above); parcels 175,000 + 60,000 x 1 = 235,000;
// map lots 30,000 x 10 = 300,000; subtotal 235,000 + 285,000 + 300,000 =
// 820,000, increase 0.25 x 820,000 = 205,000; dwellings 501 to 2,000:
// 350,000 + 350 x 100 = 385,000. Base 205,000 + 820,000 + 385,000 =
// 1,410,000; revaluation 141,000; fees 1,551,000, in Euro 801.0246 -> 801,02.
// Euro: surface 103.29 + 0.04 x 1,000 = 143.29; parcels 90.38 + 30.99 =
// 121.37; map lots 15.49 x 10 = 154.90; subtotal 419.56, increase 104.89;
// dwellings 180.76 + 0.18 x 100 = 198.76. Base 104.89 + 419.56 + 198.76 =
// 723.21; revaluation 72.321 -> 72,32; fees 795,53.
TEST_F(ParcellaSTC, TutteLeVociConMaggiorazioneInLireEInEuro) {
    struct Caso {
        bool lire;
        const char *superficie, *partite, *mappali, *maggiorazione, *abitazioni, *rivalutazione, *totale, *euro;
        const char *testoSuperficie, *testoPartite, *testoMappali, *testoAbitazioni;
    };
    const Caso casi[] = {
        {true, "285.000", "235.000", "300.000", "205.000", "385.000", "141.000", "1.551.000", "801,02",
         " 200.000 + 85x1.000", " 175.000 + 60.000x1", " 30.000 x 10", " 350.000+350x100"},
        {false, "143,29", "121,37", "154,90", "104,89", "198,76", "72,32", "795,53", "", " 103,29 + 0,04x1.000",
         " 90,38 + 30,99x1", " 15,49 x 10", " 180,76+0,18x100"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lire ? "Lire" : "Euro");
        Prepara(c.lire);
        Atteso atteso(c.lire);
        atteso.Intestazione(kFrase, kSpecificaDati);
        Dato(atteso, "Superficie interessata ", "mq.  ", "3.000");
        Dato(atteso, "Partite interessate ", "n°  ", "2");
        Dato(atteso, "Mappali interessati ", "n°  ", "10");
        Dato(atteso, "Costruzioni abitative ", "mc.  ", "600")
            .riga(kOnorario)
            .riga("Onorario in funzione della superficie ")
            .voce(c.testoSuperficie, c.superficie)
            .riga("Onorario in funzione delle Partite ")
            .voce(c.testoPartite, c.partite)
            .riga("Onorario in funzione dei Mappali ")
            .voce(c.testoMappali, c.mappali)
            .voce(" Maggiorazione per fronti stradali ", c.maggiorazione)
            .riga("Onorario in funzione Costruzioni abitative")
            .voce(c.testoAbitazioni, c.abitazioni);
        Rivalutazione(atteso, " 6 - 1999 ", "10", c.rivalutazione).Totali(c.totale, c.euro);
        EXPECT_EQ(Calcola("3000,2,10,600,0,1999,6,.25\r\n0,0,\"\",1\r\n"), atteso.Byte());
    }
}

// The bounds belong to the lower bracket. January 1993: revaluation 0 %.
// Lower: 2,000 m2 200,000 (103.29); 1 parcel 175,000 (90.38); 500 m3 350,000
// (180.76); 1,000 agricultural m2 350,000 (180.76). Base 175,000 + 200,000
// + 350,000 + 350,000 = 1,075,000, in Euro 555.191 -> 555,19; Euro base
// 90.38 + 103.29 + 180.76 + 180.76 = 555.19.
// Upper, each 1 over its bound: 2,001 m2 200,000 + 85 = 200,085 (103.29 +
// 0.04 = 103.33); 2 parcels 235,000 (121.37); 501 m3 350,000 + 350 = 350,350
// (180.76 + 0.18 = 180.94); 1,001 agricultural m2 350,000 + 175 = 350,175
// (180.76 + 0.09 = 180.85), its text with the blank before the excess.
// Base 235,000 + 200,085 + 350,350 + 350,175 = 1,135,610, in Euro 586.4936
// -> 586,49; Euro base 121.37 + 103.33 + 180.94 + 180.85 = 586.49.
TEST_F(ParcellaSTC, LimitiDegliScaglioni) {
    struct Onorario {
        const char *testo, *importo;
    };
    struct Caso {
        bool lire;
        const char* file;
        const char *superficie, *partite, *abitazioni, *agricola;  // quantities as printed
        Onorario onorari[4];
        const char *totale, *euro;
    };
    // clang-format off
    const Caso casi[] = {
        {true, "2000,1,0,500,1000,1993,1,0\r\n", "2.000", "1", "500", "1.000",
         {{" 200.000", "200.000"}, {" 175.000", "175.000"}, {" 350.000", "350.000"}, {" 350.000", "350.000"}},
         "1.075.000", "555,19"},
        {false, "2000,1,0,500,1000,1993,1,0\r\n", "2.000", "1", "500", "1.000",
         {{" 103,29", "103,29"}, {" 90,38", "90,38"}, {" 180,76", "180,76"}, {" 180,76", "180,76"}}, "555,19", ""},
        {true, "2001,2,0,501,1001,1993,1,0\r\n", "2.001", "2", "501", "1.001",
         {{" 200.000 + 85x1", "200.085"},
          {" 175.000 + 60.000x1", "235.000"},
          {" 350.000+350x1", "350.350"},
          {" 350.000 + 175x 1", "350.175"}},
         "1.135.610", "586,49"},
        {false, "2001,2,0,501,1001,1993,1,0\r\n", "2.001", "2", "501", "1.001",
         {{" 103,29 + 0,04x1", "103,33"},
          {" 90,38 + 30,99x1", "121,37"},
          {" 180,76+0,18x1", "180,94"},
          {" 180,76 + 0,09x 1", "180,85"}},
         "586,49", ""},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.lire ? "Lire " : "Euro ") + c.file);
        Prepara(c.lire);
        Atteso atteso(c.lire);
        atteso.Intestazione(kFrase, kSpecificaDati);
        Dato(atteso, "Superficie interessata ", "mq.  ", c.superficie);
        Dato(atteso, "Partite interessate ", "n°  ", c.partite);
        Dato(atteso, "Costruzioni abitative ", "mc.  ", c.abitazioni);
        Dato(atteso, "Costruzioni agricole ", "mq.  ", c.agricola)
            .riga(kOnorario)
            .riga("Onorario in funzione della superficie ")
            .voce(c.onorari[0].testo, c.onorari[0].importo)
            .riga("Onorario in funzione delle Partite ")
            .voce(c.onorari[1].testo, c.onorari[1].importo)
            .riga("Onorario in funzione Costruzioni abitative")
            .voce(c.onorari[2].testo, c.onorari[2].importo)
            .riga("Onorario in funzione Costruzioni agricole ")
            .voce(c.onorari[3].testo, c.onorari[3].importo);
        Rivalutazione(atteso, " 1 - 1993 ", "0", "0").Totali(c.totale, c.euro);
        EXPECT_EQ(Calcola(std::string(c.file) + "0,0,\"\",1\r\n"), atteso.Byte());
    }
}

// Nothing to survey: the two banners, the revaluation of nothing, totals of
// 0 (in Euro 0 too). The case file has no advances line: 0, 0, "", 1.
TEST_F(ParcellaSTC, CasoVuoto) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecificaDati).riga(kOnorario);
    Rivalutazione(atteso, " 6 - 1999 ", "10", "0").Totali("0", "0");
    EXPECT_EQ(Calcola("0,0,0,0,0,1999,6,0\r\n"), atteso.Byte());
}

// The increase with no surface, parcels or map lots is printed as 0 and
// never touches the dwellings: 600 m3 give 385,000 alone. March 2001: the
// month before the year, and 3.456 % shown and used as 3,45: 3.45 x 385,000
// / 100 = 13,282.5 -> 13,282; fees 398,282, in Euro 205.6954 -> 205,70.
TEST_F(ParcellaSTC, MaggiorazioneSenzaVociDaMaggiorareERivalutazioneTroncata) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecificaDati);
    Dato(atteso, "Costruzioni abitative ", "mc.  ", "600")
        .riga(kOnorario)
        .voce(" Maggiorazione per fronti stradali ", "0")
        .riga("Onorario in funzione Costruzioni abitative")
        .voce(" 350.000+350x100", "385.000");
    Rivalutazione(atteso, " 3 - 2001 ", "3,45", "13.282").Totali("398.282", "205,70");
    EXPECT_EQ(Calcola("0,0,0,600,0,2001,3,.25\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// A fee text that passes column 56 leaves its amount at column 56 of the
// next line. Euro, 10,008,001 m3: 930.76 + 0.03 x 10,000,001 = 300,930.79,
// its text " 180,76+0,18x1.500+0,12x2.000+0,06x4.000+0,03x10.000.001" of 56
// characters. The quantity "10.008.001" ends in column 39. June 1999:
// revaluation 30,093.079 -> 30.093,07; fees 331.023,86.
TEST_F(ParcellaSTC, TestoLungoDellOnorarioACapo) {
    Prepara(false);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecificaDati);
    Dato(atteso, "Costruzioni abitative ", "mc.  ", "10.008.001")
        .riga(kOnorario)
        .riga("Onorario in funzione Costruzioni abitative")
        .riga(" 180,76+0,18x1.500+0,12x2.000+0,06x4.000+0,03x10.000.001")
        .colonne({{56, atteso.Colonna("300.930,79", 14)}});
    Rivalutazione(atteso, " 6 - 1999 ", "10", "30.093,07").Totali("331.023,86");
    EXPECT_EQ(Calcola("0,0,0,10008001,0,1999,6,0\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// The lines as a reader counts their columns. "Superficie interessata " is
// 23 characters, so "mq." starts in column 24 and "3.000" ends in column 39.
// "Percentuale rivalutazione da Gennaio-1993 a" is 43 characters; " 6 ", "-"
// and " 1999 " take it to column 53, " 12 " instead of " 6 " to column 54,
// and the percentage starts in column 56 after the blanks between.
TEST_F(ParcellaSTC, ColonneDelleRigheSuperficieERivalutazione) {
    const struct {
        const char *caso, *rivalutazione;
    } casi[] = {
        {"3000,0,0,0,0,1999,6,0\r\n", "Percentuale rivalutazione da Gennaio-1993 a 6 - 1999   10%"},
        {"3000,0,0,0,0,2001,12,0\r\n", "Percentuale rivalutazione da Gennaio-1993 a 12 - 2001  0%"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Prepara(true);
        const std::string documento = Calcola(c.caso);
        EXPECT_NE(documento.find("\r\nSuperficie interessata mq.        3.000\r\n"), std::string::npos) << documento;
        EXPECT_NE(documento.find(std::string("\r\n") + c.rivalutazione + "\r\n"), std::string::npos) << documento;
    }
}

// Whatever the revaluation cannot take stops the statement with its error:
// a date before January 1993 or after the years of IND.CFG, no IND.CFG at all.
TEST_F(ParcellaSTC, RivalutazioneImpossibile) {
    Prepara(true);
    for (const char* caso : {"3000,0,0,0,0,1992,12,0\r\n", "3000,0,0,0,0,2002,1,0\r\n"}) {
        SCOPED_TRACE(caso);
        ScriviByte(Gen.FileDati, caso);
        EXPECT_THROW(CalcoloParcellaSTC(), ErroreCalcolo);
    }
    std::filesystem::remove("IND.CFG");
    ScriviByte(Gen.FileDati, "3000,0,0,0,0,1999,6,0\r\n");
    try {
        CalcoloParcellaSTC();
        ADD_FAILURE() << "no error";
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "IND.CFG");
    }
}

}  // namespace
}  // namespace velto::test
