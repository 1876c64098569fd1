// A value the user types into a box that a window also computes (the fill
// of the steel-beam windows, the lattice floor's self-weight) stays until
// what it is computed from changes: Tab passing through the lists with
// nothing changed keeps it, and CALCOLA and STAMPA use it; a key that
// changes the choice in a list computes it again. All by real clicks and
// keys on the windows shown.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cambio_utente.h"
#include "documento_letto.h"
#include "finestre_putrelle.h"
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "prova_finestra.h"

namespace {

using velto::test::ClicDelMouse;
using velto::test::RigaCheInizia;
using velto::test::RigaDi;

// The user's moves on the window shown, through the real keyboard and mouse.
template <class Base>
class Digitati : public Base {
protected:
    // The box clicked into, its text selected by the keys and `testo` typed.
    void Batti(const char* nome, const QString& testo) {
        QLineEdit* riga = RigaDi(*this->C(nome));
        ClicDelMouse(*riga);
        ASSERT_TRUE(riga->hasFocus()) << nome;
        QTest::keyClick(riga, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(riga, testo);
    }
    // `tasto` on the control with the focus, which then is the control
    // `nome` (the box of an input control).
    void TastoVerso(Qt::Key tasto, const char* nome, Qt::KeyboardModifiers modi = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tasto, modi);
        QWidget* atteso = this->C(nome);
        if (QLineEdit* riga = RigaDi(*atteso))
            atteso = riga;
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_EQ(fuoco, atteso)
            << nome << ", not "
            << (fuoco ? (fuoco->objectName() + " in " + fuoco->parentWidget()->objectName()).toStdString() : "nothing");
    }
    void Tab(const char* verso) { TastoVerso(Qt::Key_Tab, verso); }
    QComboBox* Elenco(const char* nome) { return this->template C<QComboBox>(nome); }
};

using Solaio = Digitati<velto::test::ProvaPutrelle<velto::frmVER_SOLAIO_P>>;
using Sbalzo = Digitati<velto::test::ProvaSbalzo>;

class Traliccio : public Digitati<velto::test::ProvaFinestra<velto::frmVER_SOLAIO_TRALIC>> {
protected:
    void SetUp() override {
        f.Carica();
        f.MostraNonModale();
        velto::test::AttendiAttiva(f);
    }
    void TearDown() override { f.Scarica(); }
};

// The floor of the worked example, its fill typed 0, span and height typed
// after it: Tab goes from the height through the beam, steel and plank
// lists, and the fill stays 0. By hand (NP 140, "90 x 8": beams 90 cm
// apart): q = (150 + 150 + 38) x 0,9 + 200 x 0,9 + 14,3 = 498,5 kg/m;
// V = 4 x 498,5 / 2 = 997; M = 4,4² x 498,5 / 10 = 965,09; sigma =
// 96509 / 81,8 = 1179,81; tau = 99700 / (122,8 x 5,7) = 142,43. With the
// fill of 144 put back, q would be 628,1. The report prints no fill line
// (a load of 0 has none). A key in the beam list then changes the beam,
// which computes the fill again: NP 160, (16 - 8) x 24 = 192; so does a key
// in the plank list, "100 x 8" under NP 160, 192 again after a 0 typed.
TEST_F(Solaio, RiempimentoDigitatoResta) {
    InFinestra([this] {
        Batti("dfCR(2)", "150");
        Batti("dfCR(5)", "0");
        Tab("cmdCALC_RIEMPIMENTO");
        Batti("dfLunghezza", "4");
        Tab("dfAltezza");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "20");
        Tab("cmbPutrella");
        Tab("cmbTipoDiFerro");
        Tab("cmbTavellone");
        Tab("dfCR(1)");
        EXPECT_EQ(RigaDi(*C("dfCR(5)"))->text(), "0");
        EXPECT_EQ(Valore("dfCR(5)"), 0);
        EXPECT_EQ(Valore("dfCR(3)"), 150);

        ClicDelMouse(*C("ComCalcola"));
        EXPECT_TRUE(registro_.messaggi.empty());
        const std::vector<double> attesi = {997, 965.09, 1179.81, 142.43};
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Valore(QString("dfRisultati(%1)").arg(i)), attesi[i - 1]) << i;
        ClicDelMouse(*C("cmdSTAMPA"));
        EXPECT_EQ(Valore("dfCR(5)"), 0);
        const std::string documento = velto::test::LeggiDocumento("OUT_SOLAI.DOC");
        EXPECT_EQ(RigaCheInizia(documento, "Peso Riempimento"), "") << documento;
        EXPECT_NE(RigaCheInizia(documento, "Peso Tavelloni [Kg/mq]"), "") << documento;
        EXPECT_NE(RigaCheInizia(documento, "Taglio max [Kg]").find(" 997 "), std::string::npos) << documento;
        EXPECT_NE(RigaCheInizia(documento, "Momento max [Kg x m]").find(" 965,09 "), std::string::npos) << documento;

        Elenco("cmbPutrella")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Elenco("cmbPutrella"), Qt::Key_Down);
        EXPECT_EQ(Elenco("cmbPutrella")->currentText(), "160");
        EXPECT_EQ(Valore("dfCR(5)"), 192);
        Batti("dfCR(5)", "0");
        Elenco("cmbTavellone")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Elenco("cmbTavellone"), Qt::Key_Down);
        EXPECT_EQ(Elenco("cmbTavellone")->currentText(), "100 x 8");
        EXPECT_EQ(Valore("dfCR(5)"), 192);
    });
}

// The cantilever's fill typed 50, then Tab through its lists: it stays, and
// the check and the report use it. By hand (length 2, beams 90 cm apart,
// seismic I 1 and psi 0,33 of the dialog not shown): live 400 x 0,9 = 360;
// permanent (100 + 50 + 38 + 50) x 0,9 = 214,2; seismic share (0,33 x 360 +
// 214,2) x 0,4 = 133,2; beam 14,3 x 1,4 = 20,02; in all 727,42 kg/m; end
// load 110 x 0,9 = 99 and its share 39,6, couple 120 x 0,9 = 108. V = 2 x
// 727,42 + 138,6 = 1593,44; M = 4 x 363,71 + 2 x 138,6 + 108 = 1840,04;
// sigma = 184004 / 81,8 = 2249,43; tau = 159344 / (122,8 x 5,7) = 227,64.
// A key that changes the beam or the plank asks for the fill again: 0.
TEST_F(Sbalzo, RiempimentoDigitatoResta) {
    InFinestra([this] {
        Batti("dfCR(5)", "50");
        Tab("cmdCALC_RIEMPIMENTO");
        Batti("dfLunghezza", "2");
        Tab("dfAltezza");
        Tab("cmbPutrella");
        Tab("cmbTipoDiFerro");
        Tab("cmbTavellone");
        Tab("Option1");
        EXPECT_EQ(Valore("dfCR(5)"), 50);

        ClicDelMouse(*C("ComCalcola"));
        const std::vector<double> attesi = {1593.44, 1840.04, 2249.43, 227.64};
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Valore(QString("dfRisultati(%1)").arg(i)), attesi[i - 1]) << i;
        ClicDelMouse(*C("cmdSTAMPA"));
        const std::string documento = velto::test::LeggiDocumento("OUT_SBALZIP.DOC");
        EXPECT_EQ(RigaCheInizia(documento, "Peso Riempimento"),
                  "Peso Riempimento [Kg/mq]" + std::string(20, ' ') + " 50 \r")
            << documento;
        EXPECT_NE(RigaCheInizia(documento, "Taglio max all'incastro [Kg]").find(" 1593,44 "), std::string::npos)
            << documento;

        for (const char* elenco : {"cmbPutrella", "cmbTavellone"}) {
            SCOPED_TRACE(elenco);
            Batti("dfCR(5)", "50");
            Elenco(elenco)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Elenco(elenco), Qt::Key_Down);
            EXPECT_EQ(Valore("dfCR(5)"), 0);
        }
        EXPECT_EQ(Elenco("cmbPutrella")->currentText(), "160");
        EXPECT_EQ(Elenco("cmbTavellone")->currentText(), "100 x 8");
    });
}

// The lattice floor's self-weight typed 300, then Tab through the block
// and the slab lists: it stays, and the design and the report use it: q =
// (300 + 200 + 200) x 0,50 = 350 kg/m, V = 5,145 x 175 = 900,375, shown as
// 900,37. A key that changes the slab computes it again: slab 6, 150 + 0,76
// x 3,5 x 20 + 20 x 2 x 15 x 0,25 = 353,2, shown as 355; a key that changes
// the block too: "R 38 x 25", 150 + 0,76 x 3,9 x 25 + 25 x 2 x 15 x 0,25 =
// 411,6, shown as 415.
TEST_F(Traliccio, PesoProprioDigitatoResta) {
    Batti("dfCR(1)", "300");
    Batti("dfLuce", "4,9");
    TastoVerso(Qt::Key_Tab, "cmbTavellone", Qt::ShiftModifier);
    TastoVerso(Qt::Key_Tab, "cmbTipoDiFerro", Qt::ShiftModifier);
    Tab("cmbTavellone");
    Tab("dfLuce");
    Tab("cmbSolettina");
    Tab("optSchema(1)");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Valore("dfCR(1)"), 300);

    ClicDelMouse(*C("ComCalcola"));
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Valore("dfRisultati(1)"), 900.37);
    ClicDelMouse(*C("comSTAMPA"));
    const std::string documento = velto::test::LeggiDocumento("OUT_SOLAIOT.DOC");
    EXPECT_EQ(RigaCheInizia(documento, "Peso proprio"), "Peso proprio" + std::string(24, ' ') + "300  Kg/mq\r")
        << documento;
    EXPECT_NE(RigaCheInizia(documento, "Taglio max").find(" 900,37 "), std::string::npos) << documento;

    Elenco("cmbSolettina")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Elenco("cmbSolettina"), Qt::Key_Down);
    EXPECT_EQ(Valore("dfCR(1)"), 300);  // the list is not left yet
    Tab("optSchema(1)");
    EXPECT_EQ(Elenco("cmbSolettina")->currentText(), "6");
    EXPECT_EQ(Valore("dfCR(1)"), 355);
    Batti("dfCR(1)", "300");
    Elenco("cmbTavellone")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Elenco("cmbTavellone"), Qt::Key_Down);
    Tab("dfLuce");
    EXPECT_EQ(Elenco("cmbTavellone")->currentText(), "R 38 x 25");
    EXPECT_EQ(Valore("dfCR(1)"), 415);
    EXPECT_TRUE(registro_.messaggi.empty());
}

}  // namespace
