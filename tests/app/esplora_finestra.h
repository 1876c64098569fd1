#pragma once
// A window tried out as a user tries it, with what must hold at every step:
// every text readable (TestiTagliati) and no control moved when another is
// hidden, shown or filled (Spostati).
//
//   QStringList difetti = Esplora(finestra, {"Option1", "ComCalcola"});
//
// The steps: the window as it opens (centred on the screen), the controls
// named in `mosse` used in turn ("Option1" clicks the option, the button that
// computes; "DF_01=-15000" types the text into a box), then every check box
// and option button clicked and clicked back, every item of every list picked
// and the first one picked again, then every number box filled with the
// widest values it shows (TestiPiuLarghi in the source) and given its value
// back. What
// the window held before the steps is what it holds after them, but for the
// moves: a chain of dialogs goes on with the window as it found it. A move
// written "+cmdCalcola(1)" changes the window's own size by design (a panel
// that opens below): its controls must still stand where they stood.
#include <QString>
#include <QStringList>

class QWidget;

namespace velto::test {

// `centrata`: the window centres itself when it loads.
QStringList Esplora(QWidget& finestra, const QStringList& mosse = {}, bool centrata = true);

// The same faults once, each with the window's name in front.
void AggiungiDifetti(QStringList& difetti, const QWidget& finestra, const QStringList& nuovi);

}  // namespace velto::test
