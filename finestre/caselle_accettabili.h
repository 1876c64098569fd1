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

bool CaselleAccettabili(const QWidget& finestra, std::initializer_list<ControlloBase*> caselle);

}  // namespace velto
