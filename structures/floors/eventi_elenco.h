#pragma once
// The two events of a drop-down list of the floor windows. Click: every pick
// by the user, even of the item already chosen (a choice made by code raises
// none). LostFocus: the focus leaves the list for another control; the list
// opening its drop-down, or another window (a message box) taking the focus,
// is no leaving.
#include <functional>

class QComboBox;

namespace velto {

void EventiElenco(QComboBox* elenco, std::function<void()> click, std::function<void()> lostFocus);

}  // namespace velto
