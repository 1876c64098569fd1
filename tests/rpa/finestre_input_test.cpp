// Whole entries of a topographic-survey case through the real dialogs, each
// checked against the case file it must leave.
#include <QCheckBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "input_dati_rpa.h"
#include "velto_gen.h"

namespace velto {
namespace {

using test::CatenaDialoghi;
using test::Figlio;
using test::LeggiByte;
using test::ScriviByte;

double Valore(QWidget& f, const char* casella) { return Figlio<QWidget>(f, casella)->property("Valore").toDouble(); }
bool Spuntata(QWidget& f, const char* nome) { return Figlio<QCheckBox>(f, nome)->isChecked(); }

// Lines 1 to 27 of a case with nothing entered.
std::string Zeri() {
    std::string zeri;
    for (int i = 0; i < 6; ++i) zeri += "0,0,0,0,0,0,0\r\n";
    zeri += "0\r\n0\r\n";
    for (int j = 0; j < 18; ++j) zeri += "0,0\r\n";
    return zeri + "0\r\n";
}
const std::string kAccontiNuovi = "0,0,\"\",1\r\n";

// `testo` with its line `n` (from 1) replaced by `riga`.
std::string ConRiga(const std::string& testo, int n, const std::string& riga) {
    std::size_t inizio = 0;
    for (int i = 1; i < n; ++i) inizio = testo.find("\r\n", inizio) + 2;
    return testo.substr(0, inizio) + riga + testo.substr(testo.find("\r\n", inizio));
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

class InputRPA : public ::testing::Test {
protected:
    void SetUp() override { Valuta(true); }
    void Valuta(bool lire) {
        Gen.ModoLire = lire ? -1 : 0;
        Gen.CodiceParcella = "RPA";
        Gen.NomeFileIntestazione = lire ? "INT_RPA.DAP" : "INT_RPA_E.DAP";
        Gen.FileDati = lire ? "INP_RPA.DAP" : "INP_RPA_E.DAP";
    }
    static void Esegui(CatenaDialoghi& catena) {
        catena.Esegui(InputDatiRPA);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
    test::CartellaTemporanea cartella;
};

// First entry: the window opens empty on the survey page; 27 lines of
// zeros, then the advances of a new case.
TEST_F(InputRPA, PrimoInserimentoTuttiZeri) {
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Roma"}}, "Command1")
        .Premi("frmRPA_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Figlio<QWidget>(f, "fraFRAME_INPUT(0)")->isVisible());
            EXPECT_EQ(Valore(f, "dfETTARI(0)"), 0);
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 0);
            EXPECT_FALSE(Spuntata(f, "chkMAGG_F(5)"));
        })
        .Premi("frmGEN_Acconti", {}, "OK");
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
        catena.Premi("frmGEN_Intestazione", {}, "Command1")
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
            .Premi("frmGEN_Acconti", {}, "OK");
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
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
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
        .Premi("frmGEN_Acconti", {}, "OK")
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
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmRPA_DATI", {}, "cmdESCI")
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_TRUE(catena.Messaggi().empty());
    EXPECT_EQ(LeggiByte("INP_RPA.DAP"), ConRiga(ConRiga(salvato, 3, "0,0,0,0,0,0,0"), 10, "0,0"));
}

// "NUOVA PARCELLA" on a saved case: every box 0, a new case's advances.
TEST_F(InputRPA, NuovaParcellaSuCasoSalvato) {
    ScriviByte("INP_RPA.DAP", Salvato());
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdNuova")
        .Premi("frmRPA_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfETTARI(1)"), 0);
            EXPECT_FALSE(Spuntata(f, "chkMAGG_B(1)"));
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 0);
        })
        .Premi("frmGEN_Acconti", {}, "OK")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 0); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_RPA.DAP"), Zeri() + kAccontiNuovi);
}

// Esc on the data window, a close forced on it, or a close of the question,
// ends the entry: the saved case stays as it was.
TEST_F(InputRPA, ChiusuraNonScriveNulla) {
    ScriviByte("INP_RPA.DAP", Salvato());
    for (int modo = 0; modo < 3; ++modo) {
        SCOPED_TRACE(modo);
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Intestazione", {}, "Command1");
        if (modo == 2) {
            catena.Chiudi("frmGEN_NuovoCaso");
        } else {
            catena.Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE");
            if (modo == 0)
                catena.Esc("frmRPA_DATI", {{"dfETTARI(0)", "99"}});
            else
                catena.Chiudi("frmRPA_DATI", {{"dfETTARI(0)", "99"}});
        }
        Esegui(catena);
        EXPECT_EQ(LeggiByte("INP_RPA.DAP"), Salvato());
    }
}

// A saved case that does not read: its message, and nothing changes.
TEST_F(InputRPA, CasoSalvatoIlleggibile) {
    const std::string rotto = ConRiga(Salvato(), 2, "12.5,6,2,0,0,0,0");
    ScriviByte("INP_RPA.DAP", rotto);
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Messaggio("INP_RPA.DAP");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_RPA.DAP"), rotto);
}

// With no case file the window shows what the run last held: here the Lire
// case as entered, for a Euro case not saved yet, with a new case's advances.
TEST_F(InputRPA, SenzaFileIValoriDellUltimoCaso) {
    ScriviByte("INP_RPA.DAP", Salvato());
    CatenaDialoghi lire;
    lire.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmRPA_DATI", {{"dfETTARI(3)", "8"}}, "cmdESCI")
        .Chiudi("frmGEN_Acconti");
    Esegui(lire);
    Valuta(false);
    CatenaDialoghi euro;
    euro.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmRPA_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfETTARI(1)"), 12.5);
            EXPECT_EQ(Valore(f, "dfETTARI(3)"), 8);
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 4);
        })
        .Premi("frmGEN_Acconti", {}, "OK")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "dfAccontiRicevuti"), 0); });
    Esegui(euro);
    const std::string salvato = Salvato().substr(0, Salvato().find("10,250000"));
    EXPECT_EQ(LeggiByte("INP_RPA_E.DAP"), ConRiga(salvato, 4, "8,0,0,0,0,0,0") + kAccontiNuovi);
}

}  // namespace
}  // namespace velto
