#pragma once
// What a user must be able to read on a window, and where its controls stand.
//
//   QStringList tagli = TestiTagliati(finestra);      // empty: every text shown whole
//   const Posti prima = PostiDeiControlli(finestra);
//   ... a choice, a calculation ...
//   QStringList mossi = Spostati(prima, PostiDeiControlli(finestra));  // empty: nothing moved
//
// TestiTagliati checks, for every control visible on the window, that its
// text fits the room the style gives it: the figures of the number and bar
// boxes and of the read-only boxes, every item of a list (the value it can
// show), the captions of labels, buttons, check boxes, option buttons and
// frames, the rows of a list or table, and the window's title against the
// room a title bar leaves (LarghezzaPerTitolo). A label that wraps its text
// is laid out as it paints it: no word wider than its room, no line below
// it, and a line set out in columns not broken. A read-only text box shows
// its whole text with no scroll bar and no word broken across lines. A
// caption stands level with the box of its row. A drawing (Lavagna) keeps
// its texts inside it, apart, and clear of its lines and circles, solid,
// dashed or dotted; a leader stops a few pixels before its text. A control
// must also stand inside its frame, clear of the other controls of its
// frame, and the window inside the screen (FuoriDalloSchermo). Boxes where the
// user types free text scroll; a box for a name must show a place name of
// fifteen letters ("Reggio Calabria") whole.
//
// PostiDeiControlli records the place and size of every control visible on
// the window (the parts that a box or a list draws inside itself left out)
// and the window's size; Spostati lists the controls visible in both records
// that stand elsewhere or changed size.
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>

class QWidget;

namespace velto {
class Lavagna;
}

namespace velto::test {

QStringList TestiTagliati(const QWidget& finestra);

// The same faults of a drawing alone, drawn outside a window.
QStringList DifettiDelDisegno(const Lavagna& lavagna);

// A window that centres itself stands in the middle of the screen (within a
// pixel): the faults, if not.
QStringList NonCentrata(const QWidget& finestra);

// The window stands, frame and title bar too, inside the screen's available
// area (where no panel covers it), within the user's reach: the fault, if
// not.
QStringList FuoriDalloSchermo(const QWidget& finestra);

struct Posto {
    QString descrizione;
    QRect rettangolo;  // in the window's coordinates
};
using Posti = std::map<const QWidget*, Posto>;

Posti PostiDeiControlli(const QWidget& finestra);
QStringList Spostati(const Posti& prima, const Posti& dopo);

// How a control is named in the faults: its objectName, or its class and
// text, with the named frames that hold it.
QString Descrizione(const QWidget& controllo);

}  // namespace velto::test
