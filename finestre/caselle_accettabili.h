#pragma once
// The check a window's O.K. makes before it hands its boxes to the caller:
// the first box shown that will not take its present text says why and takes
// the focus, and the window stays open. A box hidden in the window is passed
// over: the user cannot change it there, and it gives back what the caller
// put in it.
//
//   void frmXXX::Command1_Click() {
//       if (!CaselleAccettabili(*this, {&importo_.Casella(), dfMaggiorazione_}))
//           return;
//       Nascondi();
//   }
#include <initializer_list>

class QWidget;

namespace velto {

class ControlloBase;

// One box of the check: true when it is shown and refuses its text, after
// it has said why and taken the focus.
bool CasellaRifiutata(const QWidget& finestra, ControlloBase* casella);

bool CaselleAccettabili(const QWidget& finestra, std::initializer_list<ControlloBase*> caselle);

// The same over a window's array or list of boxes.
template <typename Caselle>
bool CaselleAccettabili(const QWidget& finestra, const Caselle& caselle) {
    for (auto* casella : caselle)
        if (CasellaRifiutata(finestra, casella))
            return false;
    return true;
}

}  // namespace velto
