// Whole entries of a design and works-direction case through the real
// dialogs, each checked against the case file it must leave.
#include "figlio.h"
#include "input_dati_pdl.h"
#include "prova_input.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace velto::test {
namespace {

// The period dialog with no period ticked: O.K. ends the lotto.
void NessunPeriodo(QWidget& f) {
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Spuntata(f, QString("Option1(%1)").arg(i))) << i;
}

class InputPDL : public ProvaInput {
protected:
    InputPDL() : ProvaInput("PDL", InputDatiPDL) {}
    // Header, kind of statement and partial assignment of a new case.
    static CatenaDialoghi& Inizio(CatenaDialoghi& catena, const char* tipo = "Option1",
                                  const char* incarico = "OptionNO") {
        return catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
            .Premi("frmGEN_Tipologia", {{tipo, true}}, "OKButton")
            .Premi("frmGEN_SiNo", {{incarico, true}}, "Command1");
    }
    // Header, the change of the saved case, its kind and partial assignment
    // confirmed as proposed.
    static CatenaDialoghi& InizioVariazione(CatenaDialoghi& catena) {
        return catena.Variazione().Premi("frmGEN_Tipologia", {}, "OKButton").Premi("frmGEN_SiNo", {}, "Command1");
    }
};

TEST_F(InputPDL, UnLottoConLeProposte) {
    CatenaDialoghi catena;
    Inizio(catena)
        .Controlla([](QWidget& f) {
            // Partial assignment: "NO" proposed, with its warning.
            EXPECT_EQ(f.windowTitle(), "PARCELLA PER PROGETTAZIONE E D.L.");
            EXPECT_EQ(Testo(f, "Label1"), "MAGGIORAZIONE PER INCARICO PARZIALE ?");
            EXPECT_TRUE(Spuntata(f, "OptionNO"));
            EXPECT_TRUE(Visibile(f, "Avvertenza"));
        })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 1");
            NuovoLotto(f);
        })
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Option1(5)"));
            EXPECT_EQ(Testo(f, "Label3"), "1");
            EXPECT_EQ(Testo(f, "Label4"), "a");
        })
        .Premi("frmPDL_Importi", {{"wfImporto1", 100000000.0}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label6"), "D.M. 11-giugno-1987");
            CaselleDellaValuta(f, {"Importo1"});
        })
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(f.windowTitle(), "PRESTAZIONI DI TABELLA B EFFETTUATE"); })
        // Period 5 chosen: the lotto is over. No works direction: no
        // certificate question.
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) { EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 2"); })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_PDL.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"),
              "\"NORMALE\",\"NO\",1,1\r\n"
              "1,1\r\n"
              "5\r\n"
              "\"NO\",\"5\"\r\n"
              "\"1\",\"a\",\"5\",100000000,0,0,0,0\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "0,0,\"\",1\r\n");
}

// Lotto 1: period 3 chosen, 4 proposed and taken, "FINE INPUT PERIODI" at the
// proposal 5. A lotto ended at its first period is dropped and the class of
// lotto 2 asked again. Lotto 2 (class 5, no category): proposal 5 (the one
// showing when lotto 1 ended), period 4 chosen, then 5.
TEST_F(InputPDL, DueLottiDiDuePeriodiELottoSenzaPeriodiScartato) {
    CatenaDialoghi catena;
    Inizio(catena)
        .Premi("frmGEN_Classe", {{"comCategoria", "c"}}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {{"Option1(3)", true}}, "Command1")
        .Premi("frmPDL_Importi", {{"wfImporto1", 50000000.0}}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1(4)")); })
        .Premi("frmPDL_Importi", {{"wfImporto1", 20000000.0}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label6"), "D.M. 29-giugno-1981");
            EXPECT_EQ(Valore(f, "wfImporto1"), 0);
        })
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Tariffe", {}, "Command2")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1(5)")); })
        .Premi("frmGEN_Classe", {{"comClasse", "7"}}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command2")
        .Premi("frmGEN_Classe", {{"comClasse", "5"}}, "cmdCONFERMA")
        .Controlla([](QWidget& f) { EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 2"); })
        .Premi("frmPDL_Tariffe", {{"Option1(4)", true}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Option1(5)"));
            EXPECT_EQ(Testo(f, "Label3"), "5");
            EXPECT_EQ(Testo(f, "Label4"), " ");
        })
        .Premi("frmPDL_Importi", {{"wfImporto1", 7000000.0}}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {{"wfImporto1", 9000000.0}}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"),
              "\"NORMALE\",\"NO\",2,4\r\n"
              "2,2\r\n"
              "2,4\r\n"
              "3\r\n"
              "4\r\n"
              "4\r\n"
              "5\r\n"
              "\"NO\",\"5\"\r\n"
              "\"1\",\"c\",\"3\",50000000,0,0,0,0\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "\"1\",\"c\",\"4\",20000000,0,0,0,0\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "\"5\",\" \",\"4\",7000000,0,0,0,0\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "\"5\",\" \",\"5\",9000000,0,0,0,0\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "0,0,\"\",1\r\n");
}

// Final account with partial assignment; partial services a, c, g; works
// direction with supervision, works accounting and price revision; class 1
// works of repair (1.20); the certificate asked and answered "SI"; an agreed
// reduction of 10% on the fees alone and advances of 1,000,000 Lire.
TEST_F(InputPDL, PrestazioniParzialiEAggiuntive) {
    CatenaDialoghi catena;
    Inizio(catena, "Option2", "OptionSI")
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {{"wfImporto1", 100000000.0}, {"wfImporto5", 120000000.0}}, "Command1")
        .Premi("frmPDL_Prestazio", {{"Option2", true}, {"Check1", true}, {"Check3", true}, {"Check7", true}},
               "Command1")
        .Premi("frmPDL_Altri", {{"Check1", true}, {"Check2", true}, {"Check3", true}}, "cmdOK")
        .Controlla([](QWidget& f) {
            for (const char* casella : {"Check1", "Check2", "Check3", "Check4"}) EXPECT_FALSE(Spuntata(f, casella));
            EXPECT_FALSE(Visibile(f, "Check3"));
        })
        .Premi("frmPDL_Cont", {{"Option2", true}}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1")); })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "ALTRE PRESTAZIONI");
            EXPECT_EQ(Testo(f, "Label1"), "COLLAUDO o CERTIFICATO REGOLARE ESECUZIONE ?");
            EXPECT_TRUE(Spuntata(f, "OptionNO"));
            EXPECT_FALSE(Visibile(f, "Avvertenza"));
        })
        .Acconti({{"wfAccontiRicevuti", 1000000.0},
                  {"optRiduzione1", true},
                  {"dfPercentualeRiduzione", 10.0},
                  {"optApplicazione2", true}});
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"),
              "\"CONSUNTIVA\",\"SI\",1,1\r\n"
              "1,1\r\n"
              "5\r\n"
              "\"SI\",\"5\"\r\n"
              "\"1\",\"a\",\"5\",100000000,0,0,0,120000000\r\n"
              "\"P\",\"a+c+g\"\r\n"
              "\"S\",\"S\",\"S\",\"N\"\r\n"
              "1.2,0\r\n"
              "10,1000000,\"CONCORDATA\",2\r\n");
}

// Lotto 1, class 3: works accounting at 0.70 without asking. Supplementary
// works tick the variant reports; a new row proposes its 10 reports, 2 are
// entered. The second, last report proposes 100,000,000 - 30,000,000 =
// 70,000,000; it has no varied works, so its services are complete without
// asking. Lotto 2 after the reports: its services offer all ten again.
const std::string kCasoPerizie =
    "\"NORMALE\",\"NO\",2,2\r\n"
    "1,1\r\n"
    "1,2\r\n"
    "5\r\n"
    "5\r\n"
    "\"NO\",\"5\"\r\n"
    "\"3\",\"b\",\"5\",200000000,0,100000000,0,250000000\r\n"
    "\"T\",\"\"\r\n"
    "\"N\",\"S\",\"N\",\"S\"\r\n"
    ".7,2\r\n"
    "30000000,50000000,0,\"1 - di variante e suppletiva\",\"P\",\"b\"\r\n"
    "70000000,0,5000000,\"2 - di assestamento\",\"T\",\"\"\r\n"
    "\"1\",\"a\",\"5\",1000000,0,0,0,0\r\n"
    "\"P\",\"g\"\r\n"
    "\"N\",\"N\",\"N\",\"N\"\r\n"
    "0,0\r\n"
    "0,0,\"\",1\r\n";

TEST_F(InputPDL, PerizieDiVariante) {
    CatenaDialoghi catena;
    Inizio(catena)
        .Premi("frmGEN_Classe", {{"comClasse", "3"}, {"comCategoria", "b"}}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi",
               {{"wfImporto1", 200000000.0}, {"wfImporto3", 100000000.0}, {"wfImporto5", 250000000.0}}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Altri", {{"Check2", true}}, "cmdOK")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Check4")); })
        .Premi("frmPDL_Perizie", {{"wfNumeroPerizie", 2.0}}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfNumeroPerizie"), 10); })
        .Premi("frmPDL_ImpPer", {{"wfImportoLavSup", 30000000.0}, {"wfImportoLavVar", 50000000.0}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "wfImportoLavSup"), 0);
            EXPECT_EQ(VoceScelta(f, "Combo1"), "1 - di variante e suppletiva");
        })
        .Premi("frmPDL_Prestazio", {{"Option2", true}, {"Check2", true}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PRESTAZIONI DI TABELLA B SUI LAVORI VARIATI");
            EXPECT_TRUE(Spuntata(f, "Option1"));
        })
        .Premi("frmPDL_ImpPer", {{"wfImportoEspropriPerizia", 5000000.0}, {"Combo1", "2 - di assestamento"}},
               "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImportoLavSup"), 70000000); })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {{"wfImporto1", 1000000.0}}, "Command1")
        .Premi("frmPDL_Prestazio", {{"Option2", true}, {"Check7", true}}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), kCasoPerizie);
}

// A saved case changed and confirmed as it is: every dialog proposes what was
// saved, and the file comes back byte for byte.
TEST_F(InputPDL, VariazioneConfermataSenzaCambiamentiRiscriveGliStessiByte) {
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_PDL.DAP", kCasoPerizie);
    CatenaDialoghi catena;
    InizioVariazione(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label1"), "");
            EXPECT_EQ(VoceScelta(f, "comClasse"), "3");
            EXPECT_EQ(VoceScelta(f, "comCategoria"), "b");
        })
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto3"), 100000000); })
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Altri", {}, "cmdOK")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Check2"));
            EXPECT_TRUE(Spuntata(f, "Check4"));
        })
        .Premi("frmPDL_Perizie", {}, "Command1")
        .Premi("frmPDL_ImpPer", {}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Controlla([](QWidget& f) {
            // Services on varied works: the works-direction services are not offered.
            EXPECT_TRUE(Spuntata(f, "Check2"));
            EXPECT_FALSE(Figlio<QWidget>(f, "Check7")->isEnabled());
        })
        .Premi("frmPDL_ImpPer", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Check7"));
            EXPECT_TRUE(Figlio<QWidget>(f, "Check7")->isEnabled());
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO"); })
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), kCasoPerizie);
    EXPECT_EQ(LeggiByte("INT_PDL.DAP"), "\"Comune di Roma\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
}

// One lotto saved with periods 3 and 5 and the partial assignment: changed
// and confirmed as it is, every saved period and the saved answer are
// proposed, and after period 5 the lotto is over.
TEST_F(InputPDL, VariazioneConfermataConservaIPeriodiEIncaricoParziale) {
    const std::string riga = ",0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n";
    const std::string salvato =
        "\"NORMALE\",\"SI\",1,2\r\n2,2\r\n3\r\n5\r\n\"NO\",\"5\"\r\n"
        "\"1\",\"a\",\"3\",50000000" +
        riga + "\"1\",\"a\",\"5\",70000000" + riga + "0,0,\"\",1\r\n";
    ScriviByte("INP_PDL.DAP", salvato);
    CatenaDialoghi catena;
    InizioVariazione(catena)
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "OptionSI")); })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1(3)")); })
        .Premi("frmPDL_Importi", {}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1(5)")); })
        .Premi("frmPDL_Importi", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto1"), 70000000); })
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO"); })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), salvato);
}

// Lotto 1 saved with one period (row 1), lotto 2 with one (row 2). Lotto 1
// is given a second period: a row is inserted for it, lotto 2's row moves to
// 3 and is still offered, preselected, as lotto 2, then a new lotto.
const std::string kCasoDueLotti =
    "\"INTERROTTA\",\"SI\",2,2\r\n"
    "1,1\r\n"
    "1,2\r\n"
    "4\r\n"
    "5\r\n"
    "\"NO\",\"5\"\r\n"
    "\"1\",\"a\",\"4\",80000000,0,0,0,0\r\n"
    "\"T\",\"\"\r\n"
    "\"N\",\"N\",\"N\",\"N\"\r\n"
    "0,0\r\n"
    "\"2\",\"b\",\"5\",40000000,1000000,0,0,0\r\n"
    "\"P\",\"a+b\"\r\n"
    "\"N\",\"N\",\"N\",\"N\"\r\n"
    "0,0\r\n"
    "5,200000,\"\",1\r\n";

TEST_F(InputPDL, VariazioneCheInserisceUnPeriodo) {
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_PDL.DAP", kCasoDueLotti);
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option3")); })
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "OptionSI")); })  // the saved answer
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1(4)")); })
        .Premi("frmPDL_Importi", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto1"), 80000000); })
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Tariffe", {{"Option1(5)", true}}, "Command1")
        .Controlla(NessunPeriodo)  // past the lotto's saved periods
        .Premi("frmPDL_Importi", {{"wfImporto1", 10000000.0}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "wfImporto1"), 0);
            EXPECT_EQ(Valore(f, "wfImporto2"), 0);
        })
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1")); })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 2");
            EXPECT_EQ(VoceScelta(f, "comClasse"), "2");
            EXPECT_EQ(VoceScelta(f, "comCategoria"), "b");
        })
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto2"), 1000000); })
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Check2")); })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti()
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 200000); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"),
              "\"INTERROTTA\",\"SI\",2,3\r\n"
              "2,2\r\n"
              "1,3\r\n"
              "4\r\n"
              "5\r\n"
              "5\r\n"
              "\"NO\",\"5\"\r\n"
              "\"1\",\"a\",\"4\",80000000,0,0,0,0\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "\"1\",\"a\",\"5\",10000000,0,0,0,0\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "\"2\",\"b\",\"5\",40000000,1000000,0,0,0\r\n"
              "\"P\",\"a+b\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "5,200000,\"\",1\r\n");
}

// Lotto 1 ends at its saved period 4: the period dialog comes back with
// nothing ticked, O.K. ends the lotto and lotto 2 follows as saved.
TEST_F(InputPDL, VariazioneConfermataDiDueLottiRiscriveGliStessiByte) {
    ScriviByte("INP_PDL.DAP", kCasoDueLotti);
    CatenaDialoghi catena;
    InizioVariazione(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla(NessunPeriodo)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) { EXPECT_EQ(VoceScelta(f, "comClasse"), "2"); })
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), kCasoDueLotti);
}

// A close box or Esc on any data dialog ends the entry: the saved case stays
// as it was, no advances dialog follows; the header keeps what its own O.K.
// saved.
TEST_F(InputPDL, ChiusuraLasciaIlCasoSalvatoComEra) {
    const std::string intestazione = "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    const std::string confermata = "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"cambiata\"\r\n";
    struct Caso {
        const char* finestra;
        bool esc;
        Valori valori;  // typed before the close
    };
    // Esc on the window after an amount typed closes it as the close box does.
    for (const Caso& caso : {Caso{"frmPDL_Tariffe", true, {}}, Caso{"frmPDL_Importi", false, {}},
                             Caso{"frmPDL_Importi", true, {{"wfImporto1", "5"}}}, Caso{"frmPDL_Prestazio", true, {}}}) {
        SCOPED_TRACE(caso.finestra);
        ScriviByte("INT_PDL.DAP", intestazione);
        ScriviByte("INP_PDL.DAP", kCasoDueLotti);
        CatenaDialoghi catena;
        catena.Variazione({{"txtNote", "cambiata"}})
            .Premi("frmGEN_Tipologia", {{"Option1", true}}, "OKButton")
            .Premi("frmGEN_SiNo", {}, "Command1")
            .Premi("frmGEN_Classe", {}, "cmdCONFERMA");
        for (const char* finestra : {"frmPDL_Tariffe", "frmPDL_Importi", "frmPDL_Prestazio"}) {
            if (finestra != std::string(caso.finestra)) {
                catena.Premi(finestra, {}, "Command1");
                continue;
            }
            if (caso.esc)
                catena.Esc(finestra, caso.valori);
            else
                catena.Chiudi(finestra, caso.valori);
            break;
        }
        Esegui(catena);
        EXPECT_EQ(LeggiByte("INP_PDL.DAP"), kCasoDueLotti);
        EXPECT_EQ(LeggiByte("INT_PDL.DAP"), confermata);
    }
}

// The dialogs of a period with works direction, and the certificate question:
// each one closed (or left with Esc) ends a new entry with no case file
// written; the header confirmed at the start is kept.
TEST_F(InputPDL, ChiusuraDeiDialoghiDellaDirezioneLavoriNonScriveNulla) {
    UscitaAOgniPasso(
        {
            {"frmPDL_Altri", {{"Check2", true}, {"Check4", true}}, "cmdOK"},
            {"frmPDL_Cont", {}, "Command1"},
            {"frmPDL_Perizie", {{"wfNumeroPerizie", 1.0}}, "Command1"},
            {"frmPDL_ImpPer", {{"wfImportoLavVar", 5000000.0}}, "Command1"},
            {"frmPDL_Prestazio", {}, "Command1"},  // services on the varied works
            {"frmGEN_Classe", {}, "cmdFINE"},
            {"frmGEN_SiNo", {}, "Command1"},  // certificate
        },
        [] {},
        [](std::size_t) {
            EXPECT_FALSE(std::filesystem::exists("INP_PDL.DAP"));
            EXPECT_EQ(LeggiByte("INT_PDL.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
        },
        [](CatenaDialoghi& catena) {
            Inizio(catena)
                .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
                .Premi("frmPDL_Tariffe", {}, "Command1")
                .Premi("frmPDL_Importi", {{"wfImporto1", 1000000.0}, {"wfImporto5", 1000000.0}}, "Command1")
                .Premi("frmPDL_Prestazio", {}, "Command1");
        });
}

TEST_F(InputPDL, CasoSalvatoIlleggibileLoDiceENonCambiaNulla) {
    CasoIlleggibile(kCasoDueLotti.substr(0, kCasoDueLotti.find("\"2\",\"b\"")), {{"txtCommittente", "Altro"}});
    EXPECT_EQ(LeggiByte("INT_PDL.DAP"), "\"Altro\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");  // its own O.K.
}

TEST_F(InputPDL, CasoNuovoChiusoNonScriveIlCaso) {
    CatenaDialoghi catena;
    Inizio(catena).Premi("frmGEN_Classe", {}, "cmdCONFERMA").Chiudi("frmPDL_Tariffe");
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_PDL.DAP"));
    EXPECT_EQ(LeggiByte("INT_PDL.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
}

// Euro: decimal boxes, typed as a user types them, and the _E files.
TEST_F(InputPDL, InEuro) {
    Valuta(false);
    CatenaDialoghi catena;
    Inizio(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {{"dfImporto1", "51645,69"}, {"dfImporto5", "1234,5"}}, "Command1")
        .Controlla([](QWidget& f) { CaselleDellaValuta(f, {"Importo1"}); })
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Altri", {}, "cmdOK")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1")
        .Acconti({{"dfAccontiRicevuti", "100,5"}});
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_PDL.DAP"));
    EXPECT_EQ(LeggiByte("INT_PDL_E.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"),
              "\"NORMALE\",\"NO\",1,1\r\n"
              "1,1\r\n"
              "5\r\n"
              "\"SI\",\"5\"\r\n"
              "\"1\",\"a\",\"5\",51645.69,0,0,0,1234.5\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "0,100.5,\"\",1\r\n");
}

// Euro reports: the first takes more supplementary works than the row has,
// so the last proposes 0, never a negative remainder. Works accounting on a
// new class I row proposes normal building works: 1.00.
TEST_F(InputPDL, PerizieInEuroResiduoMaiNegativo) {
    Valuta(false);
    CatenaDialoghi catena;
    Inizio(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {{"dfImporto1", "1000"}, {"dfImporto3", "100"}, {"dfImporto5", "2000"}}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Altri", {{"Check2", true}}, "cmdOK")
        .Premi("frmPDL_Cont", {}, "Command1")
        .Premi("frmPDL_Perizie", {{"wfNumeroPerizie", "2"}}, "Command1")
        .Premi("frmPDL_ImpPer", {{"dfImportoLavSup", "150,25"}}, "Command1")
        .Premi("frmPDL_ImpPer", {}, "Command1")
        .Controlla([](QWidget& f) {
            CaselleDellaValuta(f, {"ImportoLavSup"});
            EXPECT_EQ(Valore(f, "dfImportoLavSup"), 0);
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"),
              "\"NORMALE\",\"NO\",1,1\r\n"
              "1,1\r\n"
              "5\r\n"
              "\"NO\",\"5\"\r\n"
              "\"1\",\"a\",\"5\",1000,0,100,0,2000\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"S\",\"N\",\"S\"\r\n"
              "1,2\r\n"
              "150.25,0,0,\"1 - di variante e suppletiva\",\"T\",\"\"\r\n"
              "0,0,0,\"1 - di variante e suppletiva\",\"T\",\"\"\r\n"
              "0,0,\"\",1\r\n");
}

// The tables hold 20 rows: after 20 lotti of one period each no further
// lotto is offered, and the last lotto, given period 4, is not offered
// period 5: it would need a 21st row.
TEST_F(InputPDL, VentiRigheNonOffronoAltriLottiNePeriodi) {
    CatenaDialoghi catena;
    Inizio(catena);
    for (int lotto = 1; lotto <= 20; ++lotto) {
        catena.Premi("frmGEN_Classe", {}, "cmdCONFERMA")
            .Premi("frmPDL_Tariffe", {{lotto == 20 ? "Option1(4)" : "Option1(5)", true}}, "Command1")
            .Premi("frmPDL_Importi", {{"wfImporto1", 1000.0 * lotto}}, "Command1")
            .Premi("frmPDL_Prestazio", {}, "Command1");
    }
    catena.Acconti();
    Esegui(catena);
    // Line 1, 20 lotto lines "1,i", 20 period lines, line 4, then four lines
    // per row and the advances.
    std::string atteso = "\"NORMALE\",\"NO\",20,20\r\n";
    for (int i = 1; i <= 20; ++i) atteso += "1," + std::to_string(i) + "\r\n";
    for (int i = 1; i <= 20; ++i) atteso += i == 20 ? "4\r\n" : "5\r\n";
    atteso += "\"NO\",\"5\"\r\n";
    for (int i = 1; i <= 20; ++i)
        atteso += std::string("\"1\",\"a\",\"") + (i == 20 ? "4" : "5") + "\"," + std::to_string(1000 * i) +
                  ",0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n";
    atteso += "0,0,\"\",1\r\n";
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), atteso);
}

// A saved case already at 20 rows: giving lotto 1 a second period would need
// a 21st row, so that period is not offered and lotto 2 follows as saved.
TEST_F(InputPDL, VariazioneAVentiRigheNonOffreUnPeriodoInPiu) {
    std::string salvato = "\"NORMALE\",\"NO\",20,20\r\n";
    for (int i = 1; i <= 20; ++i) salvato += "1," + std::to_string(i) + "\r\n";
    for (int i = 1; i <= 20; ++i) salvato += i == 1 ? "4\r\n" : "5\r\n";
    salvato += "\"NO\",\"5\"\r\n";
    for (int i = 1; i <= 20; ++i)
        salvato += std::string(i == 2 ? "\"3\",\"b\"" : "\"1\",\"a\"") + (i == 1 ? ",\"4\"," : ",\"5\",") +
                   std::to_string(1000 * i) + ",0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n";
    salvato += "0,0,\"\",1\r\n";
    ScriviByte("INP_PDL.DAP", salvato);
    CatenaDialoghi catena;
    InizioVariazione(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmPDL_Importi", {}, "Command1")
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 2");
            EXPECT_EQ(VoceScelta(f, "comClasse"), "3");
        })
        .Acconti();
    Esegui(catena);
    // The class dialog's end drops the saved rows after row 1.
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"),
              "\"NORMALE\",\"NO\",1,1\r\n"
              "1,1\r\n"
              "4\r\n"
              "\"NO\",\"4\"\r\n"
              "\"1\",\"a\",\"4\",1000,0,0,0,0\r\n"
              "\"T\",\"\"\r\n"
              "\"N\",\"N\",\"N\",\"N\"\r\n"
              "0,0\r\n"
              "0,0,\"\",1\r\n");
}

// Changing a saved case, "FINE INPUT PERIODI" at the first period of lotto 1
// drops that lotto with its first row: its second row is offered next as
// lotto 1, and a period added to it is inserted, so lotto 2 keeps its row.
TEST_F(InputPDL, VariazioneLottoLasciatoAlPrimoPeriodo) {
    const std::string riga = ",0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n";
    ScriviByte("INP_PDL.DAP",
               "\"NORMALE\",\"NO\",2,3\r\n2,2\r\n1,3\r\n3\r\n4\r\n5\r\n\"NO\",\"5\"\r\n"
               "\"1\",\"a\",\"3\",1000" +
                   riga + "\"1\",\"a\",\"4\",2000" + riga + "\"2\",\"b\",\"5\",3000" + riga + "0,0,\"\",1\r\n");
    auto periodo = [](int i) {
        return [i](QWidget& f) { EXPECT_TRUE(Spuntata(f, QString("Option1(%1)").arg(i).toLatin1())); };
    };
    auto lavori = [](double atteso) { return [atteso](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto1"), atteso); }; };
    CatenaDialoghi catena;
    InizioVariazione(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command2")
        .Controlla(periodo(3))
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) { EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 1"); })
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla(periodo(4))
        .Premi("frmPDL_Importi", {}, "Command1")
        .Controlla(lavori(2000))
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmPDL_Tariffe", {{"Option1(5)", true}}, "Command1")
        .Controlla(NessunPeriodo)
        .Premi("frmPDL_Importi", {{"wfImporto1", 2500.0}}, "Command1")
        .Controlla(lavori(0))
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 2");
            EXPECT_EQ(VoceScelta(f, "comClasse"), "2");
            EXPECT_EQ(VoceScelta(f, "comCategoria"), "b");
        })
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla(periodo(5))
        .Premi("frmPDL_Importi", {}, "Command1")
        .Controlla(lavori(3000))
        .Premi("frmPDL_Prestazio", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"),
              "\"NORMALE\",\"NO\",2,3\r\n2,2\r\n1,3\r\n4\r\n5\r\n5\r\n\"NO\",\"5\"\r\n"
              "\"1\",\"a\",\"4\",2000" +
                  riga + "\"1\",\"a\",\"5\",2500" + riga + "\"2\",\"b\",\"5\",3000" + riga + "0,0,\"\",1\r\n");
}

}  // namespace
}  // namespace velto::test
