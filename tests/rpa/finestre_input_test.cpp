// Whole entries of a topographic-survey case through the real dialogs, each
// checked against the case file it must leave (the suite of
// input_una_finestra.h, with the topographic-survey case).
#include <QCheckBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "input_dati_rpa.h"
#include "input_una_finestra.h"

namespace velto::test {
namespace {

bool Spunta(QWidget& f, const char* nome) { return Spuntata<QCheckBox>(f, nome); }

// Lines 1 to 27 of a case with nothing entered.
std::string Zeri() {
    std::string zeri;
    for (int i = 0; i < 6; ++i) zeri += "0,0,0,0,0,0,0\r\n";
    zeri += "0\r\n0\r\n";
    for (int j = 0; j < 18; ++j) zeri += "0,0\r\n";
    return zeri + "0\r\n";
}

// A case with something in every kind of line: 12.5 ha at 1:500 with slope
// 6 and b, 3 ha at 1:10.000 with c, d, e, f; both profiles; two section
// groups; 4 points. Saved with an agreed reduction and advances.
std::string Caso() {
    std::string caso = ConRiga(Zeri(), 2, "12.5,6,1,0,0,0,0");
    caso = ConRiga(caso, 6, "3,0,0,1,1,1,1");
    caso = ConRiga(caso, 7, "2.5");
    caso = ConRiga(caso, 8, ".75");
    caso = ConRiga(caso, 9, "25,15");
    caso = ConRiga(caso, 26, "18.5,2147483647");
    return ConRiga(caso, 27, "4");
}
std::string Salvato() { return Caso() + "10,250000,\"CONCORDATA\",2\r\n"; }

// 12.5 hectares at 1:500 with slope 6 and b give line 2 12.5,6,1,0,0,0,0;
// the profiles, a section group and the points on the other page.
std::string Scritto() {
    std::string scritto = ConRiga(Zeri(), 2, "12.5,6,1,0,0,0,0");
    scritto = ConRiga(scritto, 7, "2.5");
    scritto = ConRiga(scritto, 18, "20.5,15");
    return ConRiga(scritto, 27, "3");
}

// A hand-edited row with 0 hectares and surcharges (line 3), and a count of
// sections without its width (line 10), come back cleared.
std::string Incoerente() { return ConRiga(ConRiga(Salvato(), 3, "0,6,1,1,0,0,1"), 10, "0,7"); }

const EntrataUnaFinestra kRPA = {
    .codice = "RPA",
    .routine = InputDatiRPA,
    .finestra = "frmRPA_DATI",
    .conferma = "cmdESCI",
    // The window opens empty on the survey page; 27 lines of zeros.
    .mostraVuota =
        [](QWidget& f) {
            EXPECT_TRUE(Visibile(f, "fraFRAME_INPUT(0)"));
            EXPECT_EQ(Valore(f, "dfETTARI(0)"), 0);
            EXPECT_EQ(Valore(f, "dfETTARI(1)"), 0);
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 0);
            EXPECT_FALSE(Spunta(f, "chkMAGG_B(1)"));
            EXPECT_FALSE(Spunta(f, "chkMAGG_F(5)"));
        },
    .vuoto = Zeri(),
    .valori = {{"dfETTARI(1)", "12,5"},
               {"dfMAGG_A(1)", "6"},
               {"chkMAGG_B(1)", true},
               {"optPSC", true},
               {"dfKM(0)", "2,5"},
               {"dfLarghezza(9)", "20,5"},
               {"wfNum_sez(9)", "15"},
               {"wfCapisaldi", "3"}},
    .scritto = Scritto(),
    .salvato = Salvato(),
    .mostraSalvato =
        [](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfETTARI(1)"), 12.5);
            EXPECT_EQ(Valore(f, "dfMAGG_A(1)"), 6);
            EXPECT_TRUE(Spunta(f, "chkMAGG_B(1)"));
            EXPECT_TRUE(Spunta(f, "chkMAGG_F(5)"));
            EXPECT_EQ(Valore(f, "dfKM(1)"), 0.75);
            EXPECT_EQ(Valore(f, "wfNum_sez(17)"), 2147483647);
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 4);
        },
    .valoreLasciato = {{"dfETTARI(0)", "99"}},
    .incoerente = Incoerente(),
    .ripulito = ConRiga(ConRiga(Incoerente(), 3, "0,0,0,0,0,0,0"), 10, "0,0"),
    // The Lire case as entered, 8 ha at 1:2.000 (line 4) added.
    .variazione = {{"dfETTARI(3)", "8"}},
    .mostraUltimo =
        [](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfETTARI(1)"), 12.5);
            EXPECT_EQ(Valore(f, "dfETTARI(3)"), 8);
            EXPECT_EQ(Valore(f, "wfCapisaldi"), 4);
        },
    .ultimoInEuro = ConRiga(Caso(), 4, "8,0,0,0,0,0,0"),
    // A check of 2.
    .illeggibile = ConRiga(Salvato(), 2, "12.5,6,2,0,0,0,0"),
};

INSTANTIATE_TEST_SUITE_P(RPA, InputUnaFinestra, ::testing::Values(kRPA));

}  // namespace
}  // namespace velto::test
