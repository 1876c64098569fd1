#pragma once
// What the five load dialogs share: one instance each, no close button, and
// a close by the user (Esc or the window manager) that cancels. The dialog
// hides, TipodiUscita says 0, and every choice and value goes back to what
// it was when the dialog was shown, so the caller, which leaves its own box
// as it was, shows the same dialog again as the user left it at the last
// O.K. O.K. hides the dialog and keeps what it holds.
//
// The caller tells the dialog, before showing it, the largest load the box
// it fills takes: every box whose figure goes into the load as typed takes no
// more, so a figure too large is told, where it is typed, the limit that
// holds (the cantilever's end loads 2.000, its live load 5.000), not a larger
// one of the dialog's own that the caller's box then refuses again.
//
//   class frmSTRUTTURE_X : public DialogoCarichi {
//   protected:
//       void CreaControlli() override;   // ends with PiedeOK to OKButton_Click;
//                                        // CasellaDelCarico for each typed load
//       void Attivato() override;        // the dialog's own activation rules
//   };
//
//   dialogo.MassimoDelCarico(casella->ValoreMax());
//   dialogo.Mostra();
#include <limits>
#include <utility>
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

    // The largest load the caller's box takes: from the next showing on,
    // the limit of every box of CasellaDelCarico, its own where smaller.
    void MassimoDelCarico(double massimo) { massimoDelCarico_ = massimo; }

protected:
    // A box whose figure goes into the load as typed; its limit as it
    // stands is its own.
    void CasellaDelCarico(ControlloNumerico* casella);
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
    void AlloScaricamento() final;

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
    // The boxes of CasellaDelCarico with their own limits, while loaded.
    std::vector<std::pair<ControlloNumerico*, double>> caselleDelCarico_;
    double massimoDelCarico_ = std::numeric_limits<double>::infinity();
};

}  // namespace velto
