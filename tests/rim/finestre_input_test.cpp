// Whole entries of a building-survey case through the real dialogs, each
// checked against the case file it must leave (the suite of
// input_una_finestra.h, with the building-survey case).
#include <QCheckBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "input_dati_rim.h"
#include "input_una_finestra.h"

namespace velto::test {
namespace {

// Lines 1 to 22 of a case with nothing entered.
const std::string kZeri =
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n";

// A saved case with something in every kind of line: regular plans at 1:10
// with c and at 1:50 with a and 2 plants, irregular plans at 1:500 with 3
// plants, 4 floors, both elevations with surcharges and 2 elevations, both
// sections; an agreed reduction and advances.
const std::string kCaso =
    "15.75,0,0,1\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n120.5,1,2,0\r\n0,0,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n30,0,3,0\r\n"
    "4\r\n100,10\r\n1,0\r\n0,5\r\n1,1\r\n2\r\n80,20\r\n0,1\r\n7,0\r\n1,0\r\n";
const std::string kSalvato = kCaso + "10,250000,\"CONCORDATA\",2\r\n";

// The saved case with surcharges on a row of quantity 0 (line 1) and an
// elevation count without its areas (line 14): the rules clear the row, and
// the elevations' surcharges and count (lines 15 to 18).
std::string Incoerente() { return ConRiga(ConRiga(kSalvato, 1, "0,1,2,1"), 14, "0,0"); }
std::string Ripulito() {
    std::string ripulito = ConRiga(Incoerente(), 1, "0,0,0,0");
    for (int n = 15; n <= 17; ++n) ripulito = ConRiga(ripulito, n, "0,0");
    return ConRiga(ripulito, 18, "0");
}

const EntrataUnaFinestra kRIM = {
    .codice = "RIM",
    .routine = InputDatiRIM,
    .finestra = "frmRIM_DATI",
    .conferma = "cmdESCI",
    // The window opens empty on the plans; 22 lines of zeros.
    .mostraVuota =
        [](QWidget& f) {
            EXPECT_TRUE(Visibile(f, "fraFRAME_INPUT(0)"));
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(0)"), 0);
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(2)"), 0);
            EXPECT_EQ(Valore(f, "wfNumeroPiani"), 0);
            EXPECT_FALSE(Spuntata<QCheckBox>(f, "chkMAGG_PIA_C_REG(0)"));
            EXPECT_FALSE(Spuntata<QCheckBox>(f, "chkMAGG_SEZ_C_IRR"));
        },
    .vuoto = kZeri,
    // 120.5 m2 of regular plan at 1:50 with a and 2 plants gives line 5
    // 120.5,1,2,0; 3 plants on 30 m2 at 1:500 irregular are written 3; the
    // elevation count after its area.
    .valori = {{"dfMQ_PIANTA_REG(2)", "120,5"},
               {"chkMAGG_PIA_A_REG(2)", true},
               {"wfMAGG_PIA_B_REG(2)", "2"},
               {"dfMQ_PIANTA_IRR(5)", "30"},
               {"wfMAGG_PIA_B_IRR(5)", "3"},
               {"optPROSPETTI", true},
               {"dfMQ_PRO_IRR", "1500"},
               {"wfNumeroProspetti", "2"}},
    .scritto =
        "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n120.5,1,2,0\r\n0,0,0,0\r\n"
        "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n30,0,3,0\r\n"
        "0\r\n0,1500\r\n0,0\r\n0,0\r\n0,0\r\n2\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n",
    // Every value shows, the c ticks of the regular plans too.
    .salvato = kSalvato,
    .mostraSalvato =
        [](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(0)"), 15.75);
            EXPECT_TRUE(Spuntata<QCheckBox>(f, "chkMAGG_PIA_C_REG(0)"));
            EXPECT_EQ(Valore(f, "wfMAGG_PIA_B_REG(2)"), 2);
            EXPECT_EQ(Valore(f, "wfNumeroPiani"), 4);
            EXPECT_EQ(Valore(f, "wfMAGG_PRO_B_IRR"), 5);
            EXPECT_EQ(Valore(f, "wfNumeroProspetti"), 2);
            EXPECT_TRUE(Spuntata<QCheckBox>(f, "chkMAGG_SEZ_A_IRR"));
            EXPECT_EQ(Valore(f, "wfMAGG_SEZ_B_REG"), 7);
        },
    .valoreLasciato = {{"dfMQ_PIANTA_REG(0)", "99"}},
    .incoerente = Incoerente(),
    .ripulito = Ripulito(),
    // The case read by the change of the Lire entry, 8 m2 at 1:20 (line 7)
    // added.
    .variazione = {{"dfMQ_PIANTA_REG(3)", "8"}},
    .mostraUltimo =
        [](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(0)"), 15.75);
            EXPECT_EQ(Valore(f, "dfMQ_PIANTA_REG(3)"), 8);
            EXPECT_EQ(Valore(f, "wfMAGG_SEZ_B_REG"), 7);
            EXPECT_EQ(Valore(f, "dfmc_sez_irr"), 20);
        },
    .ultimoInEuro = ConRiga(kCaso, 7, "8,0,0,0"),
    // A check of 2.
    .illeggibile = "120.5,2,0,0\r\n" + kSalvato.substr(kSalvato.find("\r\n") + 2),
};

INSTANTIATE_TEST_SUITE_P(RIM, InputUnaFinestra, ::testing::Values(kRIM));

}  // namespace
}  // namespace velto::test
