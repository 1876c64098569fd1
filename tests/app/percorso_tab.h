#pragma once
// The keyboard's way through a window, walked as a user walks it with Tab:
//   - the window opens with the focus on its first control that takes input
//     in the order it shows them (PrimaFermata, ordine_tab.h), in sight; the
//     focus is drawn (the window active, as after a Tab), and a digit typed
//     goes there and nowhere else; every time the window opens, the first
//     and every time after; a window that opens on an option opens on the
//     one chosen, where Enter presses the window's O.K.;
//   - from there, each Tab moves to the next control of that order;
//   - after the last, Tab comes back to the first: every control that takes
//     the focus from Tab met once.
// A box that refuses the value it shows keeps the focus, as it must: the
// walk empties it (or gives it its lowest value) and goes on.
//
//   QStringList difetti = PercorriTab(finestra);       // one fault a line
//   PercorriTab(finestra, {.primo = "ComEsci"});  // a window whose activation
//                                                 // focuses that control
//
// The window must be on screen, as its caller shows it. A fault names the
// controls (an input control by its own name, not its inner box's).
#include <QString>
#include <QStringList>

class QWidget;

namespace velto::test {

struct Apertura {
    // The control the window's activation gives the focus to, when it is not
    // the first one.
    QString primo;
    // False for a window met again while it stayed open (under a dialog of
    // its own): its focus is where the user left it, and only its Tab order
    // is walked.
    bool nuova = true;
};

QStringList PercorriTab(QWidget& finestra, const Apertura& apertura = {});

// Where a window opens: the control with its focus, by name, and when that
// is an option, the other options of its group too. Opened again on a case
// whose options were chosen otherwise, the window opens on one of them.
QStringList DoveApre(const QWidget& finestra);

}  // namespace velto::test
