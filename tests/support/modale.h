#pragma once
// Drives modal windows from a test: `f` runs inside the next modal window's
// event loop, once a modal window other than `tranne` is on screen. A child
// look-up of `f` that fails (figlio.h) closes the window, so that the code
// that showed it goes on. Waits still pending when a test ends are dropped
// before the next one starts (stato_pulito.h).
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

#include "figlio.h"
#include "finestra_attiva.h"

namespace velto::test {

// The waits hang on this object: deleting it drops them.
inline QObject*& AttesaModali() {
    static QObject* attesa = new QObject;
    return attesa;
}

inline void AnnullaAttesaModali() {
    delete AttesaModali();
    AttesaModali() = new QObject;
}

inline void AlProssimoModale(std::function<void(QWidget*)> f, QWidget* tranne = nullptr, int tentativi = 500) {
    QTimer::singleShot(5, AttesaModali(), [f, tranne, tentativi] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale && modale != tranne && modale->isVisible()) {
            try {
                f(modale);
            } catch (const FiglioMancante&) {  // already a failure of the test
                modale->close();
                if (modale->isVisible())
                    modale->hide();
            }
        } else if (tentativi > 0) {
            AlProssimoModale(f, tranne, tentativi - 1);
        }
    });
}

// The next real message box (no responder installed): its text goes to
// `testo`, then its O.K. closes it.
inline void AlProssimoMessaggio(QString& testo) {
    AlProssimoModale([&testo](QWidget* modale) {
        auto* box = qobject_cast<QMessageBox*>(modale);
        if (!box) {
            ADD_FAILURE() << "the modal window " << modale->objectName().toStdString() << " is not a message box";
            modale->close();
            return;
        }
        testo = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// A box refuses a value when the focus leaves it, and focus moves only in the
// active window: a step that moves the focus on its own (setFocus, a key sent
// by the test) makes sure the window shown is the active one. The kit's
// helpers wait by themselves.
inline void AttendiAttiva(QWidget& finestra) { (void)FinestraAttivaDi(finestra); }

// Enter typed on the button `pulsante`, which must end its modal window; a
// window still open fails the test and is closed with a click, so that the
// code that showed it goes on.
inline void InvioSulPulsante(QAbstractButton& pulsante) {
    if (!FinestraAttivaDi(pulsante))
        return;
    pulsante.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&pulsante, Qt::Key_Return);
    if (pulsante.window()->isVisible()) {
        ADD_FAILURE() << "Enter on " << pulsante.objectName().toStdString() << " left its window open";
        pulsante.click();
    }
}

}  // namespace velto::test
