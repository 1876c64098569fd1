/*
 * Builds a fresh window for each test with a plain line edit and a responder that records every
 * message box and answers OK, so tests read messages from messaggi_ and no dialog appears. Crea
 * puts the control above the plain box, shows the window and focuses the control. Digita sends
 * symbolic keys to the control's inner line edit, Esci moves the focus to the plain box, and Testi
 * empties the recorded messages. SetUp must run before the other helpers, because they all use the
 * window, its layout or the plain box.
 */
#include "supporto_controlli.h"

#include <QApplication>
#include <QTest>

#include "figlio.h"

namespace velto::test {

void ProvaControllo::SetUp() {
    // The responder captures this; TearDown clears it after the window goes, so a message raised
    // later never pushes into a fixture that is gone.
    ImpostaRisponditore([this](const MessaggioMostrato& m) {
        messaggi_.push_back(m);
        return Risposta::OK;
    });
    finestra_ = std::make_unique<QWidget>();
    layout_ = new QVBoxLayout(finestra_.get());
    altro_ = new QLineEdit(finestra_.get());
    altro_->setObjectName("altro");
    layout_->addWidget(altro_);
}

void ProvaControllo::TearDown() {
    finestra_.reset();
    ImpostaRisponditore({});
}

// The early return lets Mostra be called once for each Crea. The assert leaves the function if the
// window never becomes active, since Qt gives keyboard focus only inside an active window.
void ProvaControllo::Mostra() {
    if (finestra_->isVisible())
        return;
    finestra_->show();
    finestra_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra_.get()));
}

// The control's text box is its child QLineEdit named "txtBase".
QLineEdit* ProvaControllo::Casella(ControlloBase* controllo) { return Figlio<QLineEdit>(controllo, "txtBase"); }

void ProvaControllo::Digita(ControlloBase* controllo, const QString& tasti) {
    QLineEdit* casella = Casella(controllo);
    for (const QChar c : tasti) {
        switch (c.unicode()) {
        case u'⌫': QTest::keyClick(casella, Qt::Key_Backspace); break;
        case u'⌦': QTest::keyClick(casella, Qt::Key_Delete); break;
        case u'⏎': QTest::keyClick(casella, Qt::Key_Return); break;
        case u'⎋': QTest::keyClick(casella, Qt::Key_Escape); break;
        case u'←': QTest::keyClick(casella, Qt::Key_Left); break;
        case u'→': QTest::keyClick(casella, Qt::Key_Right); break;
        case u'↖': QTest::keyClick(casella, Qt::Key_Home); break;
        case u'↘': QTest::keyClick(casella, Qt::Key_End); break;
        case u'⎘': QTest::keyClick(casella, Qt::Key_V, Qt::ControlModifier); break;
        case u'⇥': QTest::keyClick(casella, Qt::Key_Tab); break;
        // The paste goes straight to the box with no key event, as a paste from its context menu
        // does.
        case u'⎀': casella->paste(); break;
        default:
            // QTest types only ASCII by its own tables: any other character
            // goes as the keyboard sends it, the key of its capital.
            if (c.unicode() < 0x80)
                QTest::keyClicks(casella, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, casella, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
            break;
        }
    }
}

// TabFocusReason gives the control the same focus reason a Tab press would.
void ProvaControllo::Entra(ControlloBase* controllo) { Casella(controllo)->setFocus(Qt::TabFocusReason); }

void ProvaControllo::Esci() { altro_->setFocus(Qt::TabFocusReason); }

std::vector<QString> ProvaControllo::Testi() {
    std::vector<QString> testi;
    for (const auto& m : messaggi_) testi.push_back(m.testo);
    // Clearing the list makes each call report only the messages raised since the previous call.
    messaggi_.clear();
    return testi;
}

}  // namespace velto::test
