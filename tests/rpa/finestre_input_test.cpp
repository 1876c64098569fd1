// Whole entries of a topographic-survey case through the real dialogs, each
// checked against the case file it must leave.
#include <QCheckBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "figlio.h"
#include "input_dati_rpa.h"
#include "prova_input.h"

namespace velto {
namespace {

using test::CatenaDialoghi;
using test::ConRiga;
using test::kAccontiNuovi;
using test::LeggiByte;
using test::ScriviByte;
using test::Valore;
using test::Visibile;

bool Spuntata(QWidget& f, const char* nome) { return test::Spuntata<QCheckBox>(f, nome); }

// Lines 1 to 27 of a case with nothing entered.
std::string Zeri() {
    std::string zeri;
    for (int i = 0; i < 6; ++i) zeri += "0,0,0,0,0,0,0\r\n";
    zeri += "0\r\n0\r\n";
    for (int j = 0; j < 18; ++j) zeri += "0,0\r\n";
    return zeri + "0\r\n";
}

// A saved case with something in every kind of line: 12.5 ha at 1:500 with
// slope 6 and b, 3 ha at 1:10.000 with c, d, e, f; both profiles; two
// section groups; 4 points; an agreed reduction and advances.
std::string Salvato() {
    std::string salvato = ConRiga(Zeri(), 2, "12.5,6,1,0,0,0,0");
    salvato = ConRiga(salvato, 6, "3,0,0,1,1,1,1");
    salvato = ConRiga(salvato, 7, "2.5");
    salvato = ConRiga(salvato, 8, ".75");
    salvato = ConRiga(salvato, 9, "25,15");
    salvato = ConRiga(salvato, 26, "18.5,2147483647");
    return ConRiga(salvato, 27, "4") + "10,250000,\"CONCORDATA\",2\r\n";
}

class InputRPA : public test::ProvaInput {
protected:
    InputRPA() : ProvaInput("RPA", InputDatiRPA) {}
};

// First entry: the window opens empty on the survey page; 27 lines of
// zeros, then the advances of a new case.
TEST_F(InputRPA, PrimoInserimentoTuttiZeri) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
        .Premi("frmRPA_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Visibile(f, "fraFRAME_INPUT(0)"));
            EXPECT_EQ(Valore(f, "dfETTARI(0)"), 0);
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 0);
            EXPECT_FALSE(Spuntata(f, "chkMAGG_F(5)"));
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_RPA.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_RPA.DAP"), Zeri() + kAccontiNuovi);
}

// 12.5 hectares at 1:500 with slope 6 and b give line 2 12.5,6,1,0,0,0,0;
// the profiles, a section group and the points on the other page.
TEST_F(InputRPA, ValoriScrittiComeLiMostraLaFinestra) {
    for (const bool lire : {true, false}) {
        SCOPED_TRACE(lire ? "Lire" : "Euro");
        Valuta(lire);
        CatenaDialoghi catena;
        catena.Intestazione()
            .Premi("frmRPA_DATI",
                   {{"dfETTARI(1)", "12,5"},
                    {"dfMAGG_A(1)", "6"},
                    {"chkMAGG_B(1)", true},
                    {"optPSC", true},
                    {"dfKM(0)", "2,5"},
                    {"dfLarghezza(9)", "20,5"},
                    {"wfNum_sez(9)", "15"},
                    {"wfCapisaldi", "3"}},
                   "cmdESCI")
            .Acconti();
        Esegui(catena);
        // The same figures in Euro: quantities are not money.
        std::string atteso = ConRiga(Zeri(), 2, "12.5,6,1,0,0,0,0");
        atteso = ConRiga(atteso, 7, "2.5");
        atteso = ConRiga(atteso, 18, "20.5,15");
        EXPECT_EQ(LeggiByte(lire ? "INP_RPA.DAP" : "INP_RPA_E.DAP"), ConRiga(atteso, 27, "3") + kAccontiNuovi);
    }
}

// A change confirmed as it is: every value shows, and the file comes back
// byte for byte.
TEST_F(InputRPA, VariazioneConfermataRiscriveGliStessiByte) {
    ScriviByte("INT_RPA.DAP", "\"Comune di Roma\"\r\n\"Rilievo\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_RPA.DAP", Salvato());
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi("frmRPA_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfETTARI(1)"), 12.5);
            EXPECT_EQ(Valore(f, "dfMAGG_A(1)"), 6);
            EXPECT_TRUE(Spuntata(f, "chkMAGG_B(1)"));
            EXPECT_TRUE(Spuntata(f, "chkMAGG_F(5)"));
            EXPECT_EQ(Valore(f, "dfKM(1)"), 0.75);
            EXPECT_EQ(Valore(f, "wfNum_sez(17)"), 2147483647);
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 4);
        })
        .Acconti()
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 250000); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_RPA.DAP"), Salvato());
}

// A hand-edited row with 0 hectares and surcharges, and a count without its
// width, come back cleared without a message.
TEST_F(InputRPA, PreimpostazioneIncoerenteRipulita) {
    std::string salvato = ConRiga(Salvato(), 3, "0,6,1,1,0,0,1");
    salvato = ConRiga(salvato, 10, "0,7");
    ScriviByte("INP_RPA.DAP", salvato);
    CatenaDialoghi catena;
    catena.Variazione().Premi("frmRPA_DATI", {}, "cmdESCI").Acconti();
    Esegui(catena);
    EXPECT_TRUE(catena.Messaggi().empty());
    EXPECT_EQ(LeggiByte("INP_RPA.DAP"), ConRiga(ConRiga(salvato, 3, "0,0,0,0,0,0,0"), 10, "0,0"));
}

// "NUOVA PARCELLA" on a saved case: every box 0, a new case's advances.
TEST_F(InputRPA, NuovaParcellaSuCasoSalvato) {
    ScriviByte("INP_RPA.DAP", Salvato());
    CatenaDialoghi catena;
    catena.NuovaParcella()
        .Premi("frmRPA_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfETTARI(1)"), 0);
            EXPECT_FALSE(Spuntata(f, "chkMAGG_B(1)"));
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 0);
        })
        .Acconti()
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 0); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_RPA.DAP"), Zeri() + kAccontiNuovi);
}

// A close of the question, or Esc on the data window or a close forced on it
// with a value typed, ends the entry: the saved case stays as it was.
TEST_F(InputRPA, ChiusuraNonScriveNulla) {
    UscitaAOgniPasso(
        {{"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE", false}, {"frmRPA_DATI", {{"dfETTARI(0)", "99"}}, "cmdESCI"}},
        [] { ScriviByte("INP_RPA.DAP", Salvato()); },
        [](std::size_t) { EXPECT_EQ(LeggiByte("INP_RPA.DAP"), Salvato()); },
        [](CatenaDialoghi& catena) { catena.Intestazione(); }, true);
}

// A saved case that does not read: its message, and nothing changes.
TEST_F(InputRPA, CasoSalvatoIlleggibile) { CasoIlleggibile(ConRiga(Salvato(), 2, "12.5,6,2,0,0,0,0")); }

// With no case file the window shows what the run last held: here the Lire
// case as entered, for a Euro case not saved yet, with a new case's advances.
TEST_F(InputRPA, SenzaFileIValoriDellUltimoCaso) {
    ScriviByte("INP_RPA.DAP", Salvato());
    CatenaDialoghi lire;
    lire.Variazione().Premi("frmRPA_DATI", {{"dfETTARI(3)", "8"}}, "cmdESCI").Chiudi("frmGEN_Acconti");
    Esegui(lire);
    Valuta(false);
    CatenaDialoghi euro;
    euro.Intestazione()
        .Premi("frmRPA_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfETTARI(1)"), 12.5);
            EXPECT_EQ(Valore(f, "dfETTARI(3)"), 8);
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 4);
        })
        .Acconti()
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "dfAccontiRicevuti"), 0); });
    Esegui(euro);
    const std::string salvato = Salvato().substr(0, Salvato().find("10,250000"));
    EXPECT_EQ(LeggiByte("INP_RPA_E.DAP"), ConRiga(salvato, 4, "8,0,0,0,0,0,0") + kAccontiNuovi);
}

}  // namespace
}  // namespace velto
