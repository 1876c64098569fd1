#pragma once
// Esc closes a window from whichever of its controls has the focus, the
// boxes the user writes in included, as its close box does. Elsewhere the
// window layer keeps Esc typed in a box for the box (finestra.h); this is
// for the windows where the user expects Esc to leave from anywhere: the
// notes, which save what was typed however they close, and the covering
// letter's data, closed as the other tool windows are.
//
//   void frmXXX::CreaControlli() {
//       ...every control...
//       EscChiudeDaOgniControllo(*this);   // last: the controls built so far
//   }
namespace velto {

class Finestra;

void EscChiudeDaOgniControllo(Finestra& finestra);

}  // namespace velto
