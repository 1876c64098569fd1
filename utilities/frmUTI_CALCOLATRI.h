#pragma once
// The desk calculator with its Lire/Euro keys, shown modeless beside the
// other windows and not centred. The menu item brings the same window
// forward with its state; the close box unloads it, and the next opening
// starts afresh.
//
// The keyboard presses the keys as a click does, whatever button has the
// focus: the digits, "," and "." (the decimal comma), + - * / (main keys and
// keypad), Enter and "=" (the result), % (per cent); Delete and Esc press
// "C", so Esc does not close the window. Backspace, which has no button,
// takes back the last digit typed (Calcolatrice::TogliCifra).
#include "calcolatrice.h"
#include "finestra.h"

class QLabel;

namespace velto {

class frmUTI_CALCOLATRI : public Finestra {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // Runs a key on the calculator, shows its message and the display.
    template <class Tasto>
    void Premi(Tasto tasto);

    Calcolatrice calcolatrice_;
    QLabel* Readout_ = nullptr;
};

}  // namespace velto
