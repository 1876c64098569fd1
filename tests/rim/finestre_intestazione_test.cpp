// A header file that does not read, met by a building-survey case: the entry
// opens the header window with what could be read of it and goes on, from
// the header typed anew, as for any saved case, the damaged header kept
// beside; the statement, which prints the header whole, still refuses it.
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dispatch_parcelle.h"
#include "figlio.h"
#include "input_dati_rim.h"
#include "modale.h"
#include "parcella_atteso.h"
#include "prova_input.h"
#include "registra_rim.h"
#include "registro_messaggi.h"

namespace velto::test {
namespace {

// The subject's text never closes: the client reads, nothing after it.
const std::string kRotto = "\"Comune di Roma\",\"Rilievo\r\n";

// 120.5 m2 of regular plan at 1:10, the advances of a new case.
const std::string kCaso =
    "120.5,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n" +
    kAccontiNuovi;

class IntestazioneRIM : public ProvaInput {
protected:
    IntestazioneRIM() : ProvaInput("RIM", InputDatiRIM) {}
};

// With the saved case beside it: "VARIAZIONE" shows that case, and the entry
// ends with both files saved. Damaged again, the header is kept under the
// next name, and "NUOVA PARCELLA" goes on from it as well.
TEST_F(IntestazioneRIM, DanneggiataSiRiscriveEIlCasoProsegue) {
    ScriviByte("INT_RIM.DAP", kRotto);
    ScriviByte("INP_RIM.DAP", kCaso);
    CatenaDialoghi catena;
    catena.Messaggio("CONSERVATO COME\n\nINT_RIM.DAP.danneggiato\n")
        .Premi("frmGEN_Intestazione", {{"txtIncarico", "Rilievo della scuola"}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Figlio<QPlainTextEdit>(f, "txtCommittente")->toPlainText(), "Comune di Roma");
            EXPECT_EQ(Figlio<QPlainTextEdit>(f, "txtIncarico")->toPlainText(), "");
        })
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmRIM_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(0)"), 120.5); })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_RIM.DAP.danneggiato"), kRotto);
    EXPECT_EQ(LeggiByte("INT_RIM.DAP"), "\"Comune di Roma\"\r\n\"Rilievo della scuola\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_RIM.DAP"), kCaso);

    const std::string rottoAncora = "\"Comune\",\"\"\r\n";  // two items of four
    ScriviByte("INT_RIM.DAP", rottoAncora);
    CatenaDialoghi nuova;
    nuova.Messaggio("CONSERVATO COME\n\nINT_RIM.DAP.danneggiato.2\n")
        .NuovaParcella({{"txtIncarico", "Rilievo"}})
        .Premi("frmRIM_DATI", {}, "cmdESCI")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(0)"), 0); })
        .Acconti();
    Esegui(nuova);
    EXPECT_EQ(LeggiByte("INT_RIM.DAP.danneggiato"), kRotto);
    EXPECT_EQ(LeggiByte("INT_RIM.DAP.danneggiato.2"), rottoAncora);
    EXPECT_EQ(LeggiByte("INT_RIM.DAP"), "\"Comune\"\r\n\"Rilievo\"\r\n\"\"\r\n\"\"\r\n");
}

// The header window closed: the entry ends, nothing is written or kept.
TEST_F(IntestazioneRIM, DanneggiataChiusaLasciaTutto) {
    ScriviByte("INT_RIM.DAP", kRotto);
    ScriviByte("INP_RIM.DAP", kCaso);
    CatenaDialoghi catena;
    catena.Messaggio("INT_RIM.DAP.danneggiato").Chiudi("frmGEN_Intestazione", {{"txtIncarico", "altro"}});
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_RIM.DAP"), kRotto);
    EXPECT_EQ(LeggiByte("INP_RIM.DAP"), kCaso);
    EXPECT_FALSE(std::filesystem::exists("INT_RIM.DAP.danneggiato"));
}

// "Calcolo" with the damaged header: its message, and no statement.
TEST(CalcoloRIMIntestazione, DanneggiataNessunDocumento) {
    CartellaTemporanea cartella;
    RegistroMessaggi registro;
    RegistraRIM();
    PreparaCartellaParcella("RIM", true);
    ScriviByte("INT_RIM.DAP", kRotto);
    ScriviByte("INP_RIM.DAP", kCaso);
    AlProssimoModale([](QWidget* criteri) { criteri->close(); });
    CalcolaParcella();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_TRUE(registro.messaggi[0].testo.startsWith("IL FILE INT_RIM.DAP NON "));
    registro.NessunDocumento("OUT_RIM.DOC");
    EXPECT_EQ(LeggiByte("INT_RIM.DAP"), kRotto);
}

}  // namespace
}  // namespace velto::test
