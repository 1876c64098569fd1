#pragma once
// What the five load dialogs share: one instance each, no close button, and
// a close by the user (Esc or the window manager) that cancels. The dialog
// hides, TipodiUscita says 0, and every choice and value goes back to what
// it was when the dialog was shown, so the caller, which leaves its own box
// as it was, shows the same dialog again as the user left it at the last
// O.K. O.K. hides the dialog and keeps what it holds.
//
//   class frmSTRUTTURE_X : public DialogoCarichi {
//   protected:
//       void CreaControlli() override;   // ends with PiedeOK to OKButton_Click
//       void Attivato() override;        // the dialog's own activation rules
//   };
#include <vector>

#include "finestra.h"

class QAbstractButton;
class QComboBox;

namespace velto {

class ControlloNumerico;

class DialogoCarichi : public Finestra {
    Q_OBJECT
public:
    explicit DialogoCarichi(QWidget* genitore = nullptr);

protected:
    // The dialog's own rules at each showing, after its choices are noted.
    virtual void Attivato() {}
    // The first user close may only step back inside the dialog (a calculator
    // panel closed): true when it did, and the dialog stays.
    virtual bool PassoIndietro() { return false; }
    // O.K.: a box holding a value it refuses says so and keeps the dialog;
    // else the dialog hides.
    void OKButton_Click();

    void AllAttivazione() final;
    bool AllaChiusuraDallUtente() final;

private:
    struct Stato {
        QWidget* controllo;
        bool nascosto;
        bool abilitato;
        bool spuntato;
        double valore;
        int indice;
    };
    void ricorda();
    void ripristina();

    std::vector<Stato> stati_;
};

}  // namespace velto
