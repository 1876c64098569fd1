// Whole entries of site-safety cases through the real dialogs, each checked
// against the case file it must leave.
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>

#include "figlio.h"
#include "input_dati_sic.h"
#include "prova_input.h"

namespace velto::test {
namespace {

const std::string kZeri25(25, '0');
const std::string kZeri50(50, '0');

// Two "SC2" lotti as the entry below writes them: 1/c with service 4, its
// surcharges 1 and 10 and its first increment; 5 with service 5 and its
// second increment.
const std::string kDueLottiSC2 =
    "\"NORMALE\",2,2\r\n1,1\r\n1,2\r\n6\r\n6\r\n"
    "\"1\",\"c\",\"6\",200000000,0\r\n"
    "\"00010\",\"" +
    std::string(30, '0') + "1000000001" + std::string(10, '0') +
    "\",\"122000\"\r\n"
    "\"5\",\" \",\"6\",50000000,60000000\r\n"
    "\"00001\",\"" +
    kZeri50 + "\",\"000010\"\r\n";

// Each test says its code ("SC1" or "SC2") and currency.
class InputSIC : public ProvaInput {
protected:
    InputSIC() : ProvaInput("SC1", InputDatiSIC) {}
    static CatenaDialoghi& Nuovo(CatenaDialoghi& catena) {
        return catena.Intestazione({{"txtCommittente", "Comune di Roma"}}).Premi("frmGEN_Tipologia", {}, "OKButton");
    }
    static CatenaDialoghi& Variazione(CatenaDialoghi& catena) {
        return catena.Variazione().Premi("frmGEN_Tipologia", {}, "OKButton");
    }
    // A lotto confirmed as proposed.
    static CatenaDialoghi& LottoInvariato(CatenaDialoghi& catena) {
        return catena.Premi("frmGEN_Classe", {}, "cmdCONFERMA")
            .Premi("frmSIC_Importi", {}, "Command1")
            .Premi("frmSIC_Prestazioni", {}, "Command1");
    }
};

// A new "SC1" case: 1/a of 100,000,000 and 80,000,000 Lire, service 5 only.
TEST_F(InputSIC, NuovoCasoSC1UnLotto) {
    Valuta("SC1", true);
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& f) { SenzaScissa(f); })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "CLASSE E CATEGORIA per il LOTTO");
            NuovoLotto(f);
        })
        .Premi("frmSIC_Importi", {{"wfImporto1", "100000000"}, {"wfImporto2", "80000000"}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label3"), "1");
            EXPECT_EQ(Testo(f, "Label4"), "a");
            EXPECT_EQ(Testo(f, "Label6"), "D.M. 11-giugno-1987");
            CaselleDellaValuta(f, {"Importo1"});
            EXPECT_EQ(Valore(f, "wfImporto1"), 0);
        })
        .Premi("frmSIC_Prestazioni", {{"Check5", true}}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SC1.DAP"),
              "\"NORMALE\",1,1\r\n1,1\r\n5\r\n\"1\",\"a\",\"5\",100000000,80000000\r\n"
              "\"00001\",\"" +
                  kZeri25 + "\",\"000000\"\r\n" + kAccontiNuovi);
}

// Two "SC2" lotti with surcharges and increments through the windows behind
// the services window; a class 5 lotto stores a quoted blank category.
TEST_F(InputSIC, DueLottiSC2ConMaggiorazioniEIncrementi) {
    Valuta("SC2", true);
    CatenaDialoghi catena;
    Nuovo(catena)
        .Premi("frmGEN_Classe", {{"comClasse", "1"}, {"comCategoria", "c"}}, "cmdCONFERMA")
        .Premi("frmSIC_Importi", {{"wfImporto1", 200000000.0}}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label6"), "D.M. 4-aprile-2001 "); })
        .Premi("frmSIC_Prestazioni", {{"Check4", true}}, "cmd_Maggiorazioni_4")
        .Premi("frmSIC_Maggiorazioni", {{"Check1", true}, {"Check10", true}}, "Command1")
        .Premi("frmSIC_Prestazioni", {}, "cmd_Incrementi_1")
        .Premi("frmSIC_Incrementi", {{"Check1", true}}, "Command1")
        .Controlla([](QWidget& f) {
            // "SC2" offers service 4 only its first increment.
            EXPECT_TRUE(Visibile(f, "Check1"));
            EXPECT_FALSE(Visibile(f, "Check2"));
            EXPECT_FALSE(Visibile(f, "Check3"));
        })
        .Premi("frmSIC_Prestazioni", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Figlio<QLineEdit>(f, "Txt_Maggiorazioni4")->text(), "10%");
            EXPECT_EQ(Figlio<QLineEdit>(f, "Txt_Incrementi1")->text(), "15%");
        })
        .Premi("frmGEN_Classe", {{"comClasse", "5"}}, "cmdCONFERMA")
        .Premi("frmSIC_Importi", {{"wfImporto1", 50000000.0}, {"wfImporto2", 60000000.0}}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label4"), " "); })
        .Premi("frmSIC_Prestazioni", {{"Check5", true}}, "cmd_Incrementi_2")
        .Premi("frmSIC_Incrementi", {{"Check2", true}}, "Command1")
        .Premi("frmSIC_Prestazioni", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SC2.DAP"), kDueLottiSC2 + kAccontiNuovi);
}

// Euro mode: the decimal boxes with the emblem; the amounts keep their cents.
TEST_F(InputSIC, InEuroCaselleDecimali) {
    Valuta("SC2", false);
    CatenaDialoghi catena;
    Nuovo(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmSIC_Importi", {{"dfImporto1", "51645,69"}, {"dfImporto2", "1000,5"}}, "Command1")
        .Controlla([](QWidget& f) {
            CaselleDellaValuta(f, {"Importo1", "Importo2"});
        })
        .Premi("frmSIC_Prestazioni", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SC2_E.DAP"),
              "\"NORMALE\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",51645.69,1000.5\r\n"
              "\"00000\",\"" +
                  kZeri50 + "\",\"000000\"\r\n" + kAccontiNuovi);
}

// A change confirmed unchanged writes the same bytes: lotti proposed with
// their saved class, category, amounts and flags.
TEST_F(InputSIC, VariazioneInvariataStessiByte) {
    Valuta("SC2", true);
    const std::string salvato = kDueLottiSC2 + "10,500000,\"CONCORDATA\",2\r\n";
    ScriviByte("INP_SC2.DAP", salvato);
    CatenaDialoghi catena;
    Variazione(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label1"), "LOTTO n° 1");
            EXPECT_EQ(VoceScelta(f, "comCategoria"), "c");
        })
        .Premi("frmSIC_Importi", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto1"), 200000000); })
        .Premi("frmSIC_Prestazioni", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Check4"));
            EXPECT_TRUE(Visibile(f, "cmd_Incrementi_1"));
            EXPECT_FALSE(Visibile(f, "cmd_Maggiorazioni_1"));
            EXPECT_EQ(Figlio<QLineEdit>(f, "Txt_Maggiorazioni4")->text(), "10%");
            EXPECT_EQ(Figlio<QLineEdit>(f, "Txt_Incrementi1")->text(), "15%");
        })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label1"), "LOTTO n° 2"); });
    catena.Premi("frmSIC_Importi", {}, "Command1").Premi("frmSIC_Prestazioni", {}, "Command1");
    catena.Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SC2.DAP"), salvato);
}

// A saved case of three lotti ended after two keeps two; one added after
// them starts as a new lotto.
TEST_F(InputSIC, VariazioneLottiTolteEAggiunti) {
    Valuta("SC1", true);
    const std::string lotto = "\"3\",\"b\",\"5\",7000000,0\r\n\"10000\",\"" + kZeri25 + "\",\"220000\"\r\n";
    ScriviByte("INP_SC1.DAP",
               "\"CONSUNTIVA\",3,3\r\n1,1\r\n1,2\r\n1,3\r\n5\r\n5\r\n5\r\n" + lotto + lotto + lotto + kAccontiNuovi);
    CatenaDialoghi catena;
    Variazione(catena);
    LottoInvariato(catena);
    LottoInvariato(catena);
    catena.Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SC1.DAP"),
              "\"CONSUNTIVA\",2,2\r\n1,1\r\n1,2\r\n5\r\n5\r\n" + lotto + lotto + kAccontiNuovi);

    CatenaDialoghi aggiunta;
    Variazione(aggiunta);
    LottoInvariato(aggiunta);
    LottoInvariato(aggiunta);
    aggiunta.Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO");
            EXPECT_EQ(VoceScelta(f, "comClasse"), "1");
        })
        .Premi("frmSIC_Importi", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfImporto1"), 0); })
        .Premi("frmSIC_Prestazioni", {}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(aggiunta);
    EXPECT_EQ(LeggiByte("INP_SC1.DAP"), "\"CONSUNTIVA\",3,3\r\n1,1\r\n1,2\r\n1,3\r\n5\r\n5\r\n5\r\n" + lotto + lotto +
                                            "\"1\",\"a\",\"5\",0,0\r\n\"00000\",\"" + kZeri25 + "\",\"000000\"\r\n" +
                                            kAccontiNuovi);
}

// After the twentieth lotto the lotti end: no class window for a 21st.
TEST_F(InputSIC, VentiLottiNessunVentunesimo) {
    Valuta("SC1", true);
    CatenaDialoghi catena;
    Nuovo(catena);
    for (int k = 0; k < 20; ++k) LottoInvariato(catena);
    catena.Acconti();
    Esegui(catena);
    const std::string byte = LeggiByte("INP_SC1.DAP");
    EXPECT_EQ(byte.substr(0, 17), "\"NORMALE\",20,20\r\n");
    EXPECT_NE(byte.find("1,20\r\n"), std::string::npos);
}

// The services window closed: the entry ends and the saved case stays.
TEST_F(InputSIC, ServiziChiusiCasoSalvatoInvariato) {
    Valuta("SC2", true);
    const std::string salvato = kDueLottiSC2 + kAccontiNuovi;
    ScriviByte("INP_SC2.DAP", salvato);
    CatenaDialoghi catena;
    Variazione(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmSIC_Importi", {{"wfImporto1", 1.0}}, "Command1")
        .Chiudi("frmSIC_Prestazioni", {{"Check1", true}});
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SC2.DAP"), salvato);
}

// A surcharges window closed cancels only itself: the block and its
// percentage stay, the services window goes on.
TEST_F(InputSIC, MaggiorazioniChiuseBloccoInvariato) {
    Valuta("SC2", true);
    ScriviByte("INP_SC2.DAP", kDueLottiSC2 + kAccontiNuovi);
    CatenaDialoghi catena;
    Variazione(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmSIC_Importi", {}, "Command1")
        .Premi("frmSIC_Prestazioni", {}, "cmd_Maggiorazioni_4")
        .Chiudi("frmSIC_Maggiorazioni", {{"Check1", false}, {"Check2", true}})
        .Premi("frmSIC_Prestazioni", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(Figlio<QLineEdit>(f, "Txt_Maggiorazioni4")->text(), "10%"); });
    LottoInvariato(catena);
    catena.Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SC2.DAP"), kDueLottiSC2 + kAccontiNuovi);
}

}  // namespace
}  // namespace velto::test
