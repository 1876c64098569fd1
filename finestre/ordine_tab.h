#pragma once
// The order in which Tab goes through the controls of a window: the order
// the window shows them in, as it is read.
//
// A stop is a control that takes the focus from the keyboard: shown,
// enabled, with a focus policy that has Tab. A compound control stops once,
// at the part its focus goes to (the box of an input control). An exclusive
// group of option buttons is one stop, where the group begins (its first
// option's place): the option chosen, else the first (moving from an option
// of the group, the one with the focus). So a window whose first control is
// a group opens on the option chosen, wherever it stands in the group.
//
// The reading order is the window's own arrangement. What a layout places
// is read as the layout shows it: a grid by rows, each row from the left; a
// row or a column of items in its direction; a frame, a panel or a layout
// inside another one whole, where it stands (so a column of the window is
// read down to its end before the next one). What a window places by hand
// is read by rows from the top, each row from the left: rows are parted
// where a line across meets no control (nor caption); where none does (a
// control as tall as several rows beside it, frames in two columns), the
// controls are parted in two where a line down has the widest room, and the
// left part is read whole before the right one.
//
// The order is read from the window as it is at that moment: the window
// layer asks for it at every Tab, so the controls that a choice shows, hides
// or moves are met where they stand.
//
// A window opens on its first stop that takes input: a read-only text
// before it (a warning above a question) is read, not answered, and stays a
// stop for Tab.
//
//   QWidget* primo = PrimaFermata(finestra);          // where a window opens
//   QWidget* prossimo = FermataDopo(finestra, true);  // where Tab goes
#include <vector>

class QWidget;

namespace velto {

// The stops of `finestra` in reading order.
std::vector<QWidget*> FermateTab(const QWidget& finestra);

// The first stop of `finestra` that takes input: not a read-only text box;
// the first stop when all are. Null when the window has no stop.
QWidget* PrimaFermata(const QWidget& finestra);

// The stop that Tab (`avanti`) or Shift+Tab moves to from the window's focus,
// round from the last to the first; from a control that is no stop, the one
// that follows it in reading order. Null when the window has no stop.
QWidget* FermataDopo(const QWidget& finestra, bool avanti);

}  // namespace velto
