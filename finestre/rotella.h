#pragma once
// The mouse wheel changes a value only in the control the user is at work
// in: the one that has the focus, drawn as such (its window active, and the
// focus shown: by the caret in a box the user writes in, by the focus frame
// elsewhere). A pointer that merely passes over a date box, a list or a
// slider, or a hand resting on the wheel, changes nothing:
//   - the wheel gives the focus to no control (Qt gives it to the lists and
//     date boxes it turns over);
//   - a turn over a control that shows a value (a date or number box with
//     arrows, a list, a slider) without the focus drawn does not reach it:
//     it goes on to what holds the control, so that a panel that scrolls
//     around it still scrolls.
// A list that is open (a list's drop-down, a calendar) is a window of its
// own and keeps its wheel. The input controls' boxes take no wheel at all.
//
// The application object (applicazione.h) keeps the rule for every window:
//   RotellaSulFuoco rotella;
//   app.installEventFilter(&rotella);              // the turn goes on past
//   ... notify(): RotellaSenzaFuoco(destinatario)  // before Qt hands it over
#include <QObject>

class QWidget;

namespace velto {

// Whether `controllo` shows a value the wheel would change: a box with
// arrows (date, number), a list, a slider; not a scroll bar, which scrolls.
bool ValoreDallaRotella(const QWidget& controllo);

// Whether the wheel may change the value of `controllo` now: it has the
// focus, in the active window, and the focus is drawn.
bool RotellaSulValore(const QWidget& controllo);

// Before a wheel turn goes to `destinatario` (the control under the
// pointer): neither it nor what holds it takes the focus from the wheel.
void RotellaSenzaFuoco(QObject* destinatario);

// The application's event filter: a turn over a control that shows a value
// without the focus drawn passes it by, on to what holds it.
class RotellaSulFuoco : public QObject {
protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

}  // namespace velto
