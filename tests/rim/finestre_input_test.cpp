// Whole entries of a building-survey case through the real dialogs, each
// checked against the case file it must leave.
#include <QCheckBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "figlio.h"
#include "input_dati_rim.h"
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

// Lines 1 to 22 of a case with nothing entered.
const std::string kZeri =
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n";

// A saved case with something in every kind of line: regular plans at 1:10
// with c and at 1:50 with a and 2 plants, irregular plans at 1:500 with 3
// plants, 4 floors, both elevations with surcharges and 2 elevations, both
// sections; an agreed reduction and advances.
const std::string kSalvato =
    "15.75,0,0,1\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n120.5,1,2,0\r\n0,0,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n30,0,3,0\r\n"
    "4\r\n100,10\r\n1,0\r\n0,5\r\n1,1\r\n2\r\n80,20\r\n0,1\r\n7,0\r\n1,0\r\n"
    "10,250000,\"CONCORDATA\",2\r\n";

class InputRIM : public test::ProvaInput {
protected:
    InputRIM() : ProvaInput("RIM", InputDatiRIM) {}
};

// First entry: the window opens empty on the plans; 22 lines of zeros, then
// the advances of a new case.
TEST_F(InputRIM, PrimoInserimentoTuttiZeri) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
        .Premi("frmRIM_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Visibile(f, "fraFRAME_INPUT(0)"));
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(0)"), 0);
            EXPECT_EQ(Valore(f, "wfNumeroPiani"), 0);
            EXPECT_FALSE(Spuntata(f, "chkMAGG_SEZ_C_IRR"));
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_RIM.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_RIM.DAP"), kZeri + kAccontiNuovi);
}

// 120.5 m2 of regular plan at 1:50 with a and 2 plants gives line 5
// 120.5,1,2,0; 3 plants on 30 m2 at 1:500 irregular are written 3; the
// elevation count after its area.
TEST_F(InputRIM, ValoriScrittiComeLiMostraLaFinestra) {
    for (const bool lire : {true, false}) {
        SCOPED_TRACE(lire ? "Lire" : "Euro");
        Valuta(lire);
        CatenaDialoghi catena;
        catena.Intestazione()
            .Premi("frmRIM_DATI",
                   {{"dfMQ_PIANTA_REG(2)", "120,5"},
                    {"chkMAGG_PIA_A_REG(2)", true},
                    {"wfMAGG_PIA_B_REG(2)", "2"},
                    {"dfMQ_PIANTA_IRR(5)", "30"},
                    {"wfMAGG_PIA_B_IRR(5)", "3"},
                    {"optPROSPETTI", true},
                    {"dfMQ_PRO_IRR", "1500"},
                    {"wfNumeroProspetti", "2"}},
                   "cmdESCI")
            .Acconti();
        Esegui(catena);
        // The same figures in Euro: quantities are not money.
        EXPECT_EQ(LeggiByte(lire ? "INP_RIM.DAP" : "INP_RIM_E.DAP"),
                  "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n120.5,1,2,0\r\n0,0,0,0\r\n"
                  "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n30,0,3,0\r\n"
                  "0\r\n0,1500\r\n0,0\r\n0,0\r\n0,0\r\n2\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n" +
                      kAccontiNuovi);
        EXPECT_TRUE(std::filesystem::exists(lire ? "INT_RIM.DAP" : "INT_RIM_E.DAP"));
    }
}

// A change confirmed as it is: every value shows, the c ticks of the regular
// plans too, and the file comes back byte for byte.
TEST_F(InputRIM, VariazioneConfermataRiscriveGliStessiByte) {
    ScriviByte("INT_RIM.DAP", "\"Comune di Roma\"\r\n\"Rilievo\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_RIM.DAP", kSalvato);
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi("frmRIM_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(0)"), 15.75);
            EXPECT_TRUE(Spuntata(f, "chkMAGG_PIA_C_REG(0)"));
            EXPECT_EQ(Valore(f, "wfMAGG_PIA_B_REG(2)"), 2);
            EXPECT_EQ(Valore(f, "wfNumeroPiani"), 4);
            EXPECT_EQ(Valore(f, "wfMAGG_PRO_B_IRR"), 5);
            EXPECT_EQ(Valore(f, "wfNumeroProspetti"), 2);
            EXPECT_TRUE(Spuntata(f, "chkMAGG_SEZ_A_IRR"));
            EXPECT_EQ(Valore(f, "wfMAGG_SEZ_B_REG"), 7);
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_RIM.DAP"), kSalvato);
}

// A hand-edited row with surcharges on a quantity of 0 comes back cleared by
// the window's own rules, and so does a count without quantities.
TEST_F(InputRIM, PreimpostazioneSeguitaDalleRegole) {
    std::string salvato = ConRiga(kSalvato, 1, "0,1,2,1");
    salvato = ConRiga(salvato, 14, "0,0");
    ScriviByte("INP_RIM.DAP", salvato);
    CatenaDialoghi catena;
    catena.Variazione().Premi("frmRIM_DATI", {}, "cmdESCI").Acconti();
    Esegui(catena);
    std::string atteso = ConRiga(salvato, 1, "0,0,0,0");
    for (int n = 15; n <= 17; ++n) atteso = ConRiga(atteso, n, "0,0");
    EXPECT_EQ(LeggiByte("INP_RIM.DAP"), ConRiga(atteso, 18, "0"));
}

// "NUOVA PARCELLA" on a saved case: every box 0, a new case's advances.
TEST_F(InputRIM, NuovaParcellaSuCasoSalvato) {
    ScriviByte("INP_RIM.DAP", kSalvato);
    CatenaDialoghi catena;
    catena.NuovaParcella()
        .Premi("frmRIM_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(2)"), 0);
            EXPECT_FALSE(Spuntata(f, "chkMAGG_PIA_C_REG(0)"));
        })
        .Acconti()
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 0); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_RIM.DAP"), kZeri + kAccontiNuovi);
}

// A close of the question, or a close box or Esc on the data window with a
// value typed, ends the entry: the saved case stays as it was.
TEST_F(InputRIM, ChiusuraNonScriveNulla) {
    UscitaAOgniPasso(
        {{"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE", false}, {"frmRIM_DATI", {{"dfMQ_PIANTA_REG(0)", "99"}}, "cmdESCI"}},
        [] { ScriviByte("INP_RIM.DAP", kSalvato); }, [](std::size_t) { EXPECT_EQ(LeggiByte("INP_RIM.DAP"), kSalvato); },
        [](CatenaDialoghi& catena) { catena.Intestazione(); }, true);
}

// A saved case that does not read: its message, and nothing changes.
TEST_F(InputRIM, CasoSalvatoIlleggibile) {
    CasoIlleggibile("120.5,2,0,0\r\n" + kSalvato.substr(kSalvato.find("\r\n") + 2));
}

// With no case file the window shows what the run last held: here the case
// read by the change of the Lire entry, for a Euro case not saved yet.
TEST_F(InputRIM, SenzaFileIValoriDellUltimoCaso) {
    ScriviByte("INP_RIM.DAP", kSalvato);
    CatenaDialoghi lire;
    lire.Variazione().Premi("frmRIM_DATI", {{"dfMQ_PIANTA_REG(3)", "8"}}, "cmdESCI").Chiudi("frmGEN_Acconti");
    Esegui(lire);
    Valuta(false);
    CatenaDialoghi euro;
    euro.Intestazione()
        .Premi("frmRIM_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(0)"), 15.75);
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(3)"), 8);
            EXPECT_EQ(Valore(f, "wfMAGG_SEZ_B_REG"), 7);
            EXPECT_EQ(Valore(f, "dfmc_sez_irr"), 20);
        })
        .Acconti()
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "dfAccontiRicevuti"), 0); });
    Esegui(euro);
    const std::string salvato = kSalvato.substr(0, kSalvato.find("10,250000"));
    EXPECT_EQ(LeggiByte("INP_RIM_E.DAP"), ConRiga(salvato, 7, "8,0,0,0") + kAccontiNuovi);
}

}  // namespace
}  // namespace velto
