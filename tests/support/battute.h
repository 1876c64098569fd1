#pragma once
// Keys a user types on the keyboard, and where the keyboard sends them: each
// key to the control with the focus in the window (a date box, not the text
// box inside it), which passes on to the window what it does not take; the
// focus is looked up again at every key or text, as Tab or a refusal moves
// it. Waits for the window to be the active one first (finestra_attiva.h).
//
//   const Battuta destra = Tasto(Qt::Key_Right);
//   Batti(finestra, {Testo("15"), destra, Testo("03"), destra, Testo("2000"), Tasto(Qt::Key_Tab)});
//   Batti(finestra, {Tastierino("1000*3"), Tasto(Qt::Key_Enter, Qt::KeypadModifier)});
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "finestra_attiva.h"

namespace velto::test {

// A text typed key by key, or one key.
struct Battuta {
    QString testo;  // empty: `tasto`
    Qt::Key tasto = Qt::Key_unknown;
    Qt::KeyboardModifiers modificatori = Qt::NoModifier;
};
inline Battuta Testo(const char* testo) { return {testo}; }
// Typed on the numeric keypad.
inline Battuta Tastierino(const char* testo) { return {testo, Qt::Key_unknown, Qt::KeypadModifier}; }
inline Battuta Tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    return {{}, tasto, modificatori};
}

inline void Batti(QWidget& finestra, const std::vector<Battuta>& battute) {
    if (!FinestraAttivaDi(finestra))
        return;
    for (const Battuta& battuta : battute) {
        QWidget* fuoco = finestra.focusWidget();
        ASSERT_NE(fuoco, nullptr) << "no control of the window has the focus";
        if (battuta.testo.isEmpty())
            QTest::keyClick(fuoco, battuta.tasto, battuta.modificatori);
        else
            QTest::keyClicks(fuoco, battuta.testo, battuta.modificatori);
    }
}

}  // namespace velto::test
