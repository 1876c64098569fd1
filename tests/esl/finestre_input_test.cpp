// Whole entries of a public-works design case through the real dialogs,
// each checked against the case file it must leave.
#include <filesystem>
#include <gtest/gtest.h>

#include "figlio.h"
#include "input_dati_esl.h"
#include "prova_input.h"

namespace velto::test {
namespace {

int Spuntate(QWidget& f, int caselle) {
    int n = 0;
    for (int i = 1; i <= caselle; ++i) n += Spuntata(f, QString("Check%1").arg(i)) ? 1 : 0;
    return n;
}

const char* const kTutte = "a+b+c+d+e+f+g+h+i+l+l1";

// Two saved lotti: 1/a with works accounting 1,20 and its services, 3/a with
// no base service ticked, l2+l4 with 3 staff and works accounting 0,70; an
// agreed reduction.
const std::string kCasoSalvato =
    "\"CONSUNTIVA\",2,\"SI\"\r\n"
    "\"1\",\"a\",100000000,100000000\r\n"
    "\"a+c+l\",\"m\",0\r\n"
    "\"SI\",1.2\r\n"
    "\"3\",\"a\",50000000,40000000\r\n"
    "\"\",\"l2+l4\",3\r\n"
    "\"SI\",.7\r\n"
    "10,500000,\"CONCORDATA\",2\r\n";

class InputESL : public ProvaInput {
protected:
    InputESL() : ProvaInput("ESL", InputDatiESL) {}
};

// A new case: the kind proposed "NORMALE" with "SCISSA" greyed; a new lotto
// proposed as 1/a with its captions; the amounts dialog with its frames of
// expropriations and variant reports hidden; Tab. B proposed whole, Tab. B1
// empty; works accounting unticked; the testing question proposed "NO".
TEST_F(InputESL, UnLottoConLaTabellaBProposta) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Option1"));
            SenzaScissa(f);
        })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 1");
            NuovoLotto(f);
        })
        .Premi("frmPDL_Importi", {{"wfImporto1", 200000000.0}, {"wfImporto5", 180000000.0}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PARCELLA PROGETTAZIONE e D.L. D.M. 4-4-01 : IMPORTI LAVORI nel LOTTO");
            EXPECT_EQ(Testo(f, "Label3"), "1");
            EXPECT_EQ(Testo(f, "Label4"), "a");
            EXPECT_EQ(Testo(f, "Label5"), "");
            EXPECT_EQ(Testo(f, "Label6"), "");
            EXPECT_FALSE(Visibile(f, "Frame3"));
            EXPECT_FALSE(Visibile(f, "Frame4"));
            CaselleDellaValuta(f, {"Importo1"});
            EXPECT_EQ(Valore(f, "wfImporto1"), 0);
            EXPECT_EQ(Valore(f, "wfImporto5"), 0);
        })
        .Premi("frmESL_PrestazioniBase", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PRESTAZIONI DI TABELLA B EFFETTUATE");
            EXPECT_EQ(Spuntate(f, 11), 11);
        })
        .Premi("frmESL_PrestazioniIntegrative", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PRESTAZIONI DI TABELLA B1 EFFETTUATE");
            EXPECT_EQ(Spuntate(f, 17), 0);
            EXPECT_FALSE(Visibile(f, "numeroaddetti"));
        })
        .Premi("frmPDL_Altri", {}, "cmdOK")
        .Controlla([](QWidget& f) {
            EXPECT_FALSE(Spuntata(f, "Check2"));
            EXPECT_FALSE(Visibile(f, "Check1"));
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) { EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO n° 2"); })
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "ULTERIORI PRESTAZIONI");
            EXPECT_EQ(Testo(f, "Label1"), "COLLAUDO o CERTIFICATO REGOLARE ESECUZIONE ?");
            EXPECT_TRUE(Spuntata(f, "OptionNO"));
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_ESL.DAP"),
              "\"NORMALE\",1,\"NO\"\r\n"
              "\"1\",\"a\",200000000,180000000\r\n"
              "\"a+b+c+d+e+f+g+h+i+l+l1\",\"\",0\r\n"
              "\"NO\",0\r\n"
              "0,0,\"\",1\r\n");
}

// Class 1 with works accounting asks the type of works (proposed as the
// first: the lotto had no coefficient) and takes 1,20 for type 2; class 3
// takes 0,70 without asking; l2 and l4 with 3 staff.
TEST_F(InputESL, MisureEContabilitaDiClasseUnoETre) {
    CatenaDialoghi catena;
    catena.Intestazione()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Importi", {{"wfImporto1", 100000000.0}, {"wfImporto5", 100000000.0}}, "Command1")
        .Premi("frmESL_PrestazioniBase", {}, "Command1")
        .Premi("frmESL_PrestazioniIntegrative", {}, "Command1")
        .Premi("frmPDL_Altri", {{"Check2", true}}, "cmdOK")
        .Premi("frmPDL_Cont", {{"Option2", true}}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1")); })
        .Premi("frmGEN_Classe", {{"comClasse", "3"}, {"comCategoria", "a"}}, "cmdCONFERMA")
        .Premi("frmPDL_Importi", {{"wfImporto1", 50000000.0}, {"wfImporto5", 40000000.0}}, "Command1")
        .Premi("frmESL_PrestazioniBase", {{"Check1", false}}, "Command1")
        .Premi("frmESL_PrestazioniIntegrative", {{"Check15", true}, {"Check17", true}, {"numeroaddetti", "3"}},
               "Command1")
        .Premi("frmPDL_Altri", {{"Check2", true}}, "cmdOK")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_ESL.DAP"),
              "\"NORMALE\",2,\"SI\"\r\n"
              "\"1\",\"a\",100000000,100000000\r\n"
              "\"a+b+c+d+e+f+g+h+i+l+l1\",\"\",0\r\n"
              "\"SI\",1.2\r\n"
              "\"3\",\"a\",50000000,40000000\r\n"
              "\"b+c+d+e+f+g+h+i+l+l1\",\"l2+l4\",3\r\n"
              "\"SI\",.7\r\n"
              "0,0,\"\",1\r\n");
}

// "FINE" at once: no lotti and no testing question.
TEST_F(InputESL, FineSubitoNessunLotto) {
    CatenaDialoghi catena;
    catena.Intestazione().Premi("frmGEN_Tipologia", {}, "OKButton").Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_ESL.DAP"), "\"NORMALE\",0,\"NO\"\r\n0,0,\"\",1\r\n");
}

// A lotto with no amount asks for no services, works accounting or testing:
// it keeps its new-lotto values, works accounting "NO".
TEST_F(InputESL, LottoSenzaImportiSaltato) {
    CatenaDialoghi catena;
    catena.Intestazione()
        .Premi("frmGEN_Tipologia", {{"Option3", true}}, "OKButton")
        .Premi("frmGEN_Classe", {{"comClasse", "5"}}, "cmdCONFERMA")
        .Premi("frmPDL_Importi", {{"wfImporto1", "-5"}}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_ESL.DAP"),
              "\"INTERROTTA\",1,\"NO\"\r\n"
              "\"5\",\" \",-5,0\r\n"
              "\"\",\"\",0\r\n"
              "\"NO\",0\r\n"
              "0,0,\"\",1\r\n");
}

// Twenty lotti end the list: no class dialog for a 21st.
TEST_F(InputESL, VentiLottiENessunVentunesimo) {
    CatenaDialoghi catena;
    catena.Intestazione().Premi("frmGEN_Tipologia", {}, "OKButton");
    for (int i = 1; i <= 20; ++i) {
        catena.Premi("frmGEN_Classe", {{"comClasse", "9"}}, "cmdCONFERMA")
            .Premi("frmPDL_Importi", {{"wfImporto1", double(i)}}, "Command1")
            .Premi("frmESL_PrestazioniBase", {}, "Command1")
            .Premi("frmESL_PrestazioniIntegrative", {}, "Command1");
    }
    catena.Acconti();
    Esegui(catena);
    std::string atteso = "\"NORMALE\",20,\"NO\"\r\n";
    for (int i = 1; i <= 20; ++i)
        atteso += "\"9\",\"a\"," + std::to_string(i) + ",0\r\n\"" + kTutte + "\",\"\",0\r\n\"NO\",0\r\n";
    EXPECT_EQ(LeggiByte("INP_ESL.DAP"), atteso + "0,0,\"\",1\r\n");
}

// Euro: the decimal boxes, amounts with their decimals, the _E files.
TEST_F(InputESL, InEuro) {
    Valuta(false);
    CatenaDialoghi catena;
    catena.Intestazione()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Importi", {{"dfImporto1", "103291,38"}, {"dfImporto5", "92962,24"}}, "Command1")
        .Controlla([](QWidget& f) { CaselleDellaValuta(f, {"Importo1"}); })
        .Premi("frmESL_PrestazioniBase", {}, "Command1")
        .Premi("frmESL_PrestazioniIntegrative", {}, "Command1")
        .Premi("frmPDL_Altri", {}, "cmdOK")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_ESL_E.DAP"),
              "\"NORMALE\",1,\"NO\"\r\n"
              "\"1\",\"a\",103291.38,92962.24\r\n"
              "\"a+b+c+d+e+f+g+h+i+l+l1\",\"\",0\r\n"
              "\"NO\",0\r\n"
              "0,0,\"\",1\r\n");
    EXPECT_FALSE(std::filesystem::exists("INP_ESL.DAP"));
}

// A change confirmed as it is writes the same bytes: every saved value is
// proposed, the lotto saved with no base service shows none, works
// accounting and type of works as saved, the testing answer as saved.
TEST_F(InputESL, VariazioneConfermataRiscriveGliStessiByte) {
    ScriviByte("INP_ESL.DAP", kCasoSalvato);
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option2")); })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label1"), "");
            EXPECT_EQ(VoceScelta(f, "comClasse"), "1");
        })
        .Premi("frmPDL_Importi", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto5"), 100000000); })
        .Premi("frmESL_PrestazioniBase", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Spuntate(f, 11), 3); })
        .Premi("frmESL_PrestazioniIntegrative", {}, "Command1")
        .Premi("frmPDL_Altri", {}, "cmdOK")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Check2")); })
        .Premi("frmPDL_Cont", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option2")); })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) { EXPECT_EQ(VoceScelta(f, "comClasse"), "3"); })
        .Premi("frmPDL_Importi", {}, "Command1")
        .Premi("frmESL_PrestazioniBase", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Spuntate(f, 11), 0); })
        .Premi("frmESL_PrestazioniIntegrative", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Visibile(f, "numeroaddetti"));
            EXPECT_EQ(Valore(f, "numeroaddetti"), 3);
        })
        .Premi("frmPDL_Altri", {}, "cmdOK")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO"); })
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "OptionSI")); })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_ESL.DAP"), kCasoSalvato);
}

// "NUOVA" over a saved case starts from a new case: the first lotto is new.
TEST_F(InputESL, NuovaParcellaRiparteDaUnCasoNuovo) {
    ScriviByte("INP_ESL.DAP", kCasoSalvato);
    CatenaDialoghi catena;
    catena.NuovaParcella()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1")); })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO"); })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_ESL.DAP"), "\"NORMALE\",0,\"NO\"\r\n0,0,\"\",1\r\n");
}

// A close box on the kind dialog or on the Tab. B1 dialog ends the entry:
// the saved case stays byte for byte as it was.
TEST_F(InputESL, ChiusuraLasciaIlCasoComEra) {
    for (const bool suIntegrative : {false, true}) {
        SCOPED_TRACE(suIntegrative ? "Tab. B1" : "tipologia");
        ScriviByte("INP_ESL.DAP", kCasoSalvato);
        CatenaDialoghi catena;
        catena.Variazione();
        if (suIntegrative) {
            catena.Premi("frmGEN_Tipologia", {{"Option1", true}}, "OKButton")
                .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
                .Premi("frmPDL_Importi", {}, "Command1")
                .Premi("frmESL_PrestazioniBase", {}, "Command1")
                .Chiudi("frmESL_PrestazioniIntegrative");
        } else {
            catena.Chiudi("frmGEN_Tipologia");
        }
        Esegui(catena);
        EXPECT_EQ(LeggiByte("INP_ESL.DAP"), kCasoSalvato);
    }
}

// l4 ticked on lotto 1 with no staff: O.K. refuses it. A close then ends the
// entry with the saved case as it was; a count typed instead goes on, and
// the case is saved with it.
TEST_F(InputESL, L4SenzaAddettiNonSiSalva) {
    for (const bool chiusa : {true, false}) {
        SCOPED_TRACE(chiusa ? "chiusa" : "addetti dati");
        ScriviByte("INP_ESL.DAP", kCasoSalvato);
        CatenaDialoghi catena;
        catena.Variazione()
            .Premi("frmGEN_Tipologia", {}, "OKButton")
            .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
            .Premi("frmPDL_Importi", {}, "Command1")
            .Premi("frmESL_PrestazioniBase", {}, "Command1")
            .Premi("frmESL_PrestazioniIntegrative", {{"Check17", true}}, "Command1")
            .Messaggio("LA PRESTAZIONE l4 RICHIEDE IL NUMERO DEGLI ADDETTI");
        if (chiusa) {
            catena.Chiudi("frmESL_PrestazioniIntegrative");
        } else {
            catena.Premi("frmESL_PrestazioniIntegrative", {{"numeroaddetti", "2"}}, "Command1")
                .Premi("frmPDL_Altri", {}, "cmdOK")
                .Premi("frmPDL_Cont", {}, "Command1")
                .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
                .Premi("frmPDL_Importi", {}, "Command1")
                .Premi("frmESL_PrestazioniBase", {}, "Command1")
                .Premi("frmESL_PrestazioniIntegrative", {}, "Command1")
                .Premi("frmPDL_Altri", {}, "cmdOK")
                .Premi("frmGEN_Classe", {}, "cmdFINE")
                .Premi("frmGEN_SiNo", {}, "Command1")
                .Acconti();
        }
        Esegui(catena);
        std::string atteso = kCasoSalvato;
        const std::string integrative = "\"a+c+l\",\"m\",0";
        if (!chiusa)
            atteso.replace(atteso.find(integrative), integrative.size(), "\"a+c+l\",\"m+l4\",2");
        EXPECT_EQ(LeggiByte("INP_ESL.DAP"), atteso);
    }
}

// A saved case no dialog could write: the message names the file and the
// entry ends with nothing changed.
TEST_F(InputESL, CasoSalvatoIlleggibileLoDiceENonCambiaNulla) {
    CasoIlleggibile("\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",1,1\r\n\"\",\"l4\",1000\r\n\"NO\",0\r\n");
}

}  // namespace
}  // namespace velto::test
