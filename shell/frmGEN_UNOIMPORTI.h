#pragma once
// One amount of a lotto: the integer box in Lire mode, the two-decimal box
// (with the Euro emblem) in Euro mode. O.K. only hides the window, so that
// the caller can read the box; the caller unloads it.
//
//   auto& importo = velto::Istanza<frmGEN_UNOIMPORTI>();
//   importo.setWindowTitle(...);
//   importo.Frame().setTitle(...);
//   importo.Label11().setText(class/category); importo.Label21().setText(tariff);
//   importo.Wholefield1().setValore(saved amount);     // Lire mode, or
//   importo.Decifield1().setValore(saved amount);      // Euro mode
//   importo.Mostra();
//   if (importo.TipodiUscita() == 0) return;           // closed: the entry ends
//   amount = velto::Gen.InLire() ? importo.Wholefield1().Valore() : importo.Decifield1().Valore();
//   importo.Scarica();
#include "finestra.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velto {
class Decifield;
class EmblemaEuro;
class Wholefield;
}  // namespace velto

class frmGEN_UNOIMPORTI : public velto::Finestra {
    Q_OBJECT
public:
    frmGEN_UNOIMPORTI();

    // Controls the caller sets and reads (the window loads when needed).
    QGroupBox& Frame();
    QLabel& Label1();
    QLabel& Label2();
    QLabel& Label11();
    QLabel& Label21();
    QFrame& Line1();
    velto::Wholefield& Wholefield1();
    velto::Decifield& Decifield1();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void cmdOK_Click();

    QGroupBox* Frame_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label11_ = nullptr;
    QLabel* Label21_ = nullptr;
    QFrame* Line1_ = nullptr;
    velto::Wholefield* Wholefield1_ = nullptr;
    velto::Decifield* Decifield1_ = nullptr;
    velto::EmblemaEuro* emblema_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};
