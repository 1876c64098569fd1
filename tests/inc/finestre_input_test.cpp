// Whole entries of chief-engineer cases through the real dialogs, each
// checked against the case file it must leave.
#include "input_dati_inc.h"

#include <gtest/gtest.h>

#include <string>

#include "figlio.h"
#include "prova_input.h"

namespace velto::test {
namespace {

// Three lots as a change confirmed unchanged must leave them: lot 1 of class
// 5 with period 4 alone, lot 2 1/a with periods 4 and 5, lot 3 of class 8
// with period 5.
const std::string kTreLotti =
    "\"CONSUNTIVA\",3,4\r\n1,1\r\n2,3\r\n1,4\r\n4\r\n4\r\n5\r\n5\r\n"
    "\"5\",\" \",\"4\",1000000,2000000\r\n"
    "\"1\",\"a\",\"4\",3000000,4000000\r\n"
    "\"1\",\"a\",\"5\",5000000,6000000\r\n"
    "\"8\",\" \",\"5\",7000000,8000000\r\n" +
    kAccontiNuovi;

class InputINC : public ProvaInput {
protected:
    InputINC() : ProvaInput("INC", InputDatiINC) {}
    static CatenaDialoghi& Nuovo(CatenaDialoghi& catena) {
        return catena.Intestazione().Premi("frmGEN_Tipologia", {}, "OKButton");
    }
    static CatenaDialoghi& Variazione(CatenaDialoghi& catena) {
        return catena.Variazione().Premi("frmGEN_Tipologia", {}, "OKButton");
    }
    // A lot's class dialog, as proposed or with a class and category.
    static CatenaDialoghi& Lotto(CatenaDialoghi& catena, const QString& classe = {}, const QString& categoria = {}) {
        Valori valori;
        if (!classe.isEmpty())
            valori.push_back({"comClasse", classe});
        if (!categoria.isEmpty())
            valori.push_back({"comCategoria", categoria});
        return catena.Premi("frmGEN_Classe", valori, "cmdCONFERMA");
    }
    // One period: the period dialog shown with `proposto` ticked (0: none),
    // `scelta` ticked (0: as shown), then the amounts dialog, its two boxes
    // given (a negative value: left as proposed).
    static CatenaDialoghi& Periodo(CatenaDialoghi& catena, int proposto, int scelta, double progetto = -1,
                                   double eseguito = -1) {
        Valori valori;
        if (scelta != 0)
            valori.push_back({QString("Option1(%1)").arg(scelta), true});
        Valori importi;
        if (progetto >= 0)
            importi.push_back({"wfImporto1", progetto});
        if (eseguito >= 0)
            importi.push_back({"wfImporto2", eseguito});
        return catena.Premi("frmPDL_Tariffe", valori, "Command1")
            .Controlla([proposto](QWidget& f) {
                for (int i = 1; i <= 5; ++i) {
                    EXPECT_EQ(Spuntata(f, QString("Option1(%1)").arg(i)), i == proposto) << i;
                    EXPECT_EQ(Visibile(f, QString("Option1(%1)").arg(i)), i > 3) << i;
                }
            })
            .Premi("frmSIC_Importi", importi, "Command1");
    }
    static CatenaDialoghi& Fine(CatenaDialoghi& catena) {
        return catena.Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    }
};

// First input: "NORMALE" with the fourth kind greyed, lot 1 new as 1/a,
// periods 4 and 5 only with 5 ticked, the amounts at 0 in the integer boxes
// under the chief engineer's caption. Lot 1 takes 4 then 5 (proposed after
// 4) and closes by itself; lot 2, 6/b, takes 5 and closes.
TEST_F(InputINC, DueLottiConTrePeriodi) {
    CatenaDialoghi catena;
    catena.Intestazione()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Option1"));
            SenzaScissa(f);
        })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 1");
            NuovoLotto(f);
        });
    Periodo(catena, 5, 4, 100000000, 80000000).Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "INGEGNERE CAPO     : IMPORTI DEI LAVORI NEL LOTTO");
        EXPECT_EQ(Testo(f, "Label3"), "1");
        EXPECT_EQ(Testo(f, "Label4"), "a");
        EXPECT_EQ(Testo(f, "Label6"), "D.M. 29-giugno-1981");
        CaselleDellaValuta(f, {"Importo1", "Importo2"});
        EXPECT_EQ(Valore(f, "wfImporto1"), 0);
        EXPECT_EQ(Valore(f, "wfImporto2"), 0);
    });
    Periodo(catena, 5, 0, 50000000, 60000000);
    Lotto(catena, "6", "b").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 2");
    });
    Periodo(catena, 5, 0, 0, 30000000);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC.DAP"),
              "\"NORMALE\",2,3\r\n2,2\r\n1,3\r\n4\r\n5\r\n5\r\n"
              "\"1\",\"a\",\"4\",100000000,80000000\r\n"
              "\"1\",\"a\",\"5\",50000000,60000000\r\n"
              "\"6\",\"b\",\"5\",0,30000000\r\n" +
                  kAccontiNuovi);
}

// The end button at once: the kind chosen and the counts 0, 0.
TEST_F(InputINC, NessunLotto) {
    CatenaDialoghi catena;
    catena.Intestazione().Premi("frmGEN_Tipologia", {{"Option3", true}}, "OKButton");
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC.DAP"), "\"INTERROTTA\",0,0\r\n" + kAccontiNuovi);
}

// Two lots of one period each; after 4 and 4 a lot takes no third period.
TEST_F(InputINC, UnPeriodoPerLottoEMaiUnTerzoPeriodo) {
    CatenaDialoghi catena;
    Lotto(Nuovo(catena));
    Periodo(catena, 5, 0, 1, 2);
    Lotto(catena);
    Periodo(catena, 5, 0, 3, 4);
    Lotto(catena, "2", "c");
    Periodo(catena, 5, 4, 5, 6);
    Periodo(catena, 5, 4, 7, 8);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC.DAP"),
              "\"NORMALE\",3,4\r\n1,1\r\n1,2\r\n2,4\r\n5\r\n5\r\n4\r\n4\r\n"
              "\"1\",\"a\",\"5\",1,2\r\n\"1\",\"a\",\"5\",3,4\r\n\"2\",\"c\",\"4\",5,6\r\n\"2\",\"c\",\"4\",7,8\r\n" +
                  kAccontiNuovi);
}

// A lot ended before its first period is dropped: the next class dialog is
// for the same lot number again.
TEST_F(InputINC, LottoSenzaPeriodiLasciatoInUnCasoNuovo) {
    CatenaDialoghi catena;
    Lotto(Nuovo(catena), "3", "b").Premi("frmPDL_Tariffe", {}, "Command2");
    Lotto(catena).Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 1");
        EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO");
    });
    Periodo(catena, 5, 0, 10, 20);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC.DAP"), "\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",10,20\r\n" + kAccontiNuovi);
}

// In a change, a saved lot dropped at its first period takes its item with
// it: the next lot offered is the saved lot that followed.
TEST_F(InputINC, LottoSalvatoLasciatoAlPrimoPeriodo) {
    ScriviByte("INP_INC.DAP", kTreLotti);
    CatenaDialoghi catena;
    Lotto(Variazione(catena)).Premi("frmPDL_Tariffe", {}, "Command2");
    Lotto(catena).Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 1");
        EXPECT_EQ(Testo(f, "Label1"), "");
        EXPECT_EQ(VoceScelta(f, "comClasse"), "1");
    });
    Periodo(catena, 4, 0).Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto2"), 4000000); });
    Periodo(catena, 5, 0);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC.DAP"),
              "\"CONSUNTIVA\",1,2\r\n2,2\r\n4\r\n5\r\n"
              "\"1\",\"a\",\"4\",3000000,4000000\r\n\"1\",\"a\",\"5\",5000000,6000000\r\n" +
                  kAccontiNuovi);
}

// A change confirmed as proposed rewrites the same bytes: every saved
// period is proposed as saved, a class 5 or 8 lot too, and after a lot's
// last saved period nothing is ticked, so O.K. ends it.
TEST_F(InputINC, VariazioneConfermataRiscriveGliStessiByte) {
    ScriviByte("INP_INC.DAP", kTreLotti);
    CatenaDialoghi catena;
    Lotto(Variazione(catena)).Controlla([](QWidget& f) { EXPECT_EQ(VoceScelta(f, "comClasse"), "5"); });
    Periodo(catena, 4, 0).Controlla([](QWidget& f) {
        EXPECT_EQ(Valore(f, "wfImporto1"), 1000000);
        EXPECT_EQ(Valore(f, "wfImporto2"), 2000000);
    });
    catena.Premi("frmPDL_Tariffe", {}, "Command1").Controlla([](QWidget& f) {
        for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Spuntata(f, QString("Option1(%1)").arg(i))) << i;
    });
    Lotto(catena);
    Periodo(catena, 4, 0);
    Periodo(catena, 5, 0);
    Lotto(catena).Controlla([](QWidget& f) { EXPECT_EQ(VoceScelta(f, "comClasse"), "8"); });
    Periodo(catena, 5, 0);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC.DAP"), kTreLotti);
}

// A period added to lot 2 of a change gets an item of its own, from 0:
// lot 3 keeps its saved item.
TEST_F(InputINC, PeriodoAggiuntoAlLottoDue) {
    ScriviByte("INP_INC.DAP",
               "\"NORMALE\",3,3\r\n1,1\r\n1,2\r\n1,3\r\n5\r\n4\r\n5\r\n"
               "\"1\",\"a\",\"5\",1,2\r\n\"6\",\"b\",\"4\",3,4\r\n\"9\",\"c\",\"5\",5,6\r\n" +
                   kAccontiNuovi);
    CatenaDialoghi catena;
    Lotto(Variazione(catena));
    Periodo(catena, 5, 0);
    Lotto(catena).Controlla([](QWidget& f) { EXPECT_EQ(VoceScelta(f, "comClasse"), "6"); });
    Periodo(catena, 4, 0);
    Periodo(catena, 0, 5, -1, 9).Controlla([](QWidget& f) {
        EXPECT_EQ(Testo(f, "Label4"), "b");
        EXPECT_EQ(Valore(f, "wfImporto2"), 0);
    });
    Lotto(catena).Controlla([](QWidget& f) { EXPECT_EQ(VoceScelta(f, "comClasse"), "9"); });
    Periodo(catena, 5, 0);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC.DAP"),
              "\"NORMALE\",3,4\r\n1,1\r\n2,3\r\n1,4\r\n5\r\n4\r\n5\r\n5\r\n"
              "\"1\",\"a\",\"5\",1,2\r\n\"6\",\"b\",\"4\",3,4\r\n\"6\",\"b\",\"5\",0,9\r\n"
              "\"9\",\"c\",\"5\",5,6\r\n" +
                  kAccontiNuovi);
}

// A saved lot with no period (older entries wrote one) is proposed period 5,
// and the period taken fills its item.
TEST_F(InputINC, LottoSalvatoSenzaPeriodi) {
    ScriviByte("INP_INC.DAP", "\"NORMALE\",1,1\r\n0,1\r\n\"2\",\"b\",\" \",0,0\r\n");
    CatenaDialoghi catena;
    Lotto(Variazione(catena));
    Periodo(catena, 5, 0, 11, 12);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC.DAP"), "\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"2\",\"b\",\"5\",11,12\r\n" + kAccontiNuovi);
}

// At 20 items no further period or lot is offered: nineteen lots of period
// 5, the twentieth takes period 4 and goes straight to the advances.
TEST_F(InputINC, VentiVociAlPiu) {
    CatenaDialoghi catena;
    Nuovo(catena);
    for (int k = 1; k <= 19; ++k) Periodo(Lotto(catena), 5, 0, k, 0);
    Periodo(Lotto(catena), 5, 4, 20, 0).Acconti();
    Esegui(catena);
    std::string atteso = "\"NORMALE\",20,20\r\n";
    for (int k = 1; k <= 20; ++k) atteso += "1," + std::to_string(k) + "\r\n";
    for (int k = 1; k <= 19; ++k) atteso += "5\r\n";
    atteso += "4\r\n";
    for (int k = 1; k <= 19; ++k) atteso += "\"1\",\"a\",\"5\"," + std::to_string(k) + ",0\r\n";
    EXPECT_EQ(LeggiByte("INP_INC.DAP"), atteso + "\"1\",\"a\",\"4\",20,0\r\n" + kAccontiNuovi);
}

// A close of any dialog of the entry, or Esc, ends it with the saved case
// as it was.
TEST_F(InputINC, UnaChiusuraLasciaIlCasoComEra) {
    const std::string intestazione = "\"Comune\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    UscitaAOgniPasso(
        {
            {"frmGEN_Intestazione", {}, "Command1"},
            {"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE"},
            {"frmGEN_Tipologia", {}, "OKButton"},
            {"frmGEN_Classe", {}, "cmdCONFERMA"},
            {"frmPDL_Tariffe", {}, "Command1"},
            {"frmSIC_Importi", {}, "Command1"},
        },
        [&] {
            ScriviByte("INT_INC.DAP", intestazione);
            ScriviByte("INP_INC.DAP", kTreLotti);
        },
        [&](std::size_t) {
            EXPECT_EQ(LeggiByte("INP_INC.DAP"), kTreLotti);
            EXPECT_EQ(LeggiByte("INT_INC.DAP"), intestazione);
        });
}

// Euro: the two-decimal boxes with the emblem, INP_INC_E.DAP.
TEST_F(InputINC, InEuro) {
    Valuta(false);
    CatenaDialoghi catena;
    Lotto(Nuovo(catena));
    catena.Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmSIC_Importi", {{"dfImporto1", "1234,56"}, {"dfImporto2", "0,5"}}, "Command1")
        .Controlla([](QWidget& f) { CaselleDellaValuta(f, {"Importo1"}); });
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_INC_E.DAP"),
              "\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",1234.56,.5\r\n" + kAccontiNuovi);
}

// A saved case that does not read: a message naming it, the entry ends, the
// file stays.
TEST_F(InputINC, CasoSalvatoIlleggibile) {
    CasoIlleggibile("\"NORMALE\",1,1\r\n1,1\r\n3\r\n\"1\",\"a\",\"3\",1,1\r\n");
}

}  // namespace
}  // namespace velto::test
