// A box the user does not type in (a locked number box, any of the four
// boxes made read-only) shows what its window wrote there and looks so: the
// read-only background, never the focus colour, as it takes the focus; a
// key that would type says what fills the box and changes nothing, while
// the figure can still be selected and copied. Esc typed there is the
// window's, as on a button, and closes it with no message (a window may
// open with the focus there).
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "decifield.h"
#include "linefield.h"
#include "messaggio.h"
#include "rebarfield.h"
#include "supporto_controlli.h"
#include "wholefield.h"

namespace velto::test {
namespace {

const QString kAvvisoCalcolato = "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL VALORE È CALCOLATO DAL PROGRAMMA.";

struct Tipo {
    const char* nome;
    std::function<ControlloBase*(QWidget*)> crea;
    QColor coloreFocus;
    QString testo;  // what the window writes in the box
};

// The number boxes are locked as the windows lock them; the text and bar
// boxes, which the windows never lock, have their box made read-only.
const Tipo kTipi[] = {
    {"Decifield",
     [](QWidget* p) {
         auto* c = new Decifield(p);
         c->setValore(1234.5);
         c->setLocked(true);
         return c;
     },
     QColor(0, 255, 0), "1.234,5"},
    {"Wholefield",
     [](QWidget* p) {
         auto* c = new Wholefield(p);
         c->setValore(1234);
         c->setLocked(true);
         return c;
     },
     QColor(255, 255, 0), "1.234"},
    {"Rebarfield",
     [](QWidget* p) {
         auto* c = new Rebarfield(p);
         c->setTesto("2d12");
         c->findChild<QLineEdit*>("txtBase")->setReadOnly(true);
         return c;
     },
     QColor(0, 255, 0), "2Ø12"},
    {"Linefield",
     [](QWidget* p) {
         auto* c = new Linefield(p);
         c->setTesto("Roma");
         c->findChild<QLineEdit*>("txtBase")->setReadOnly(true);
         return c;
     },
     QColor(0, 255, 255), "Roma"},
};

class CasellaSolaLettura : public ProvaControllo {
protected:
    // A box of `tipo` after the plain box, shown: Tab goes from that one to it.
    ControlloBase* Dopo(const Tipo& tipo) {
        finestra_.reset();
        SetUp();
        auto* controllo = tipo.crea(finestra_.get());
        layout_->addWidget(controllo);
        Mostra();
        altro_->setFocus(Qt::OtherFocusReason);
        return controllo;
    }
    // The colour the box paints inside its frame, right of its figure.
    static QColor Sfondo(QLineEdit* casella) {
        return casella->grab().toImage().pixelColor(casella->width() - 5, casella->height() / 2);
    }
};

TEST_F(CasellaSolaLettura, SfondoDiSolaLetturaAncheColFocus) {
    for (const Tipo& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        ControlloBase* controllo = Dopo(tipo);
        QLineEdit* casella = Casella(controllo);
        const QColor solaLettura = casella->palette().color(QPalette::Window);
        ASSERT_NE(solaLettura, altro_->palette().color(QPalette::Base));
        EXPECT_EQ(Sfondo(casella), solaLettura);
        QTest::keyClick(altro_, Qt::Key_Tab);
        ASSERT_TRUE(casella->hasFocus());
        EXPECT_EQ(casella->palette().color(QPalette::Base), solaLettura);
        EXPECT_EQ(Sfondo(casella), solaLettura);
        EXPECT_NE(Sfondo(casella), tipo.coloreFocus);
        // Made writable, it is a box like any other: the focus colour.
        casella->setReadOnly(false);
        EXPECT_EQ(Sfondo(casella), tipo.coloreFocus);
        Esci();
        EXPECT_EQ(Sfondo(casella), altro_->palette().color(QPalette::Base));
        casella->setReadOnly(true);
        EXPECT_EQ(Sfondo(casella), solaLettura);
        EXPECT_TRUE(Testi().empty());
    }
}

// Each key that would write (a digit, a letter, Backspace, Delete, Enter, a
// paste, a cut, an undo) says what fills the box, once; the figure stays.
// Select all and copy take it as from any box, with no word.
TEST_F(CasellaSolaLettura, UnTastoDiceCosaLaRiempie) {
    for (const Tipo& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        ControlloBase* controllo = Dopo(tipo);
        QLineEdit* casella = Casella(controllo);
        QTest::keyClick(altro_, Qt::Key_Tab);
        ASSERT_TRUE(casella->hasFocus());
        QApplication::clipboard()->setText("9");
        Digita(controllo, "5a⌫⌦⏎⎘");
        QTest::keyClick(casella, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(casella, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(casella->text(), tipo.testo);
        EXPECT_EQ(Testi(), std::vector<QString>(8, kAvvisoCalcolato));
        QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(casella, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), tipo.testo);
        Digita(controllo, "←↘");
        EXPECT_TRUE(Testi().empty());
        // The window says what fills its box.
        controllo->setRiempimento("IL VALORE SI CALCOLA CON IL PULSANTE ACCANTO.");
        Digita(controllo, "7");
        EXPECT_EQ(Testi(), std::vector<QString>{
                               "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL VALORE SI CALCOLA CON IL PULSANTE ACCANTO."});
        EXPECT_EQ(casella->text(), tipo.testo);
    }
}

TEST(CasellaBloccata, EscChiudeLaFinestra) {
    std::vector<velto::MessaggioMostrato> messaggi;
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& messaggio) {
        messaggi.push_back(messaggio);
        return velto::Risposta::OK;
    });
    const std::function<velto::ControlloNumerico*(QWidget*)> tipi[] = {
        [](QWidget* genitore) { return new velto::Decifield(genitore); },
        [](QWidget* genitore) { return new velto::Wholefield(genitore); },
    };
    for (const auto& crea : tipi) {
        QDialog dialogo;
        velto::ControlloNumerico* casella = crea(&dialogo);
        SCOPED_TRACE(casella->metaObject()->className());
        casella->setLocked(true);
        (new QVBoxLayout(&dialogo))->addWidget(casella);
        dialogo.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        auto* testo = casella->findChild<QLineEdit*>("txtBase");
        testo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(testo, Qt::Key_Escape);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
        EXPECT_TRUE(messaggi.empty());
    }
    velto::ImpostaRisponditore({});
}

}  // namespace
}  // namespace velto::test
