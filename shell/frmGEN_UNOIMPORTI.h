#pragma once
// One amount of a lotto: the integer box in Lire mode, the two-decimal box
// (with the Euro emblem) in Euro mode. O.K. only hides the window, so that
// the caller can read the box; the caller unloads it.
//
//   auto& importo = Istanza<frmGEN_UNOIMPORTI>();
//   importo.setWindowTitle(...);
//   importo.Frame().setTitle(...);
//   importo.Label11().setText(class/category); importo.Label21().setText(tariff);
//   importo.Importo().setValore(saved amount);         // the box of the currency mode
//   importo.Mostra();
//   if (importo.TipodiUscita() == 0) return;           // closed: the entry ends
//   amount = importo.Importo().Valore();
//   importo.Scarica();
#include "caselle_importo.h"
#include "finestra.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velto {
class EmblemaEuro;

class frmGEN_UNOIMPORTI : public Finestra {
    Q_OBJECT
public:
    // Controls the caller sets and reads (the window loads when needed).
    QGroupBox& Frame() { return Controllo(Frame_); }
    QLabel& Label1() { return Controllo(Label1_); }
    QLabel& Label2() { return Controllo(Label2_); }
    QLabel& Label11() { return Controllo(Label11_); }
    QLabel& Label21() { return Controllo(Label21_); }
    QFrame& Line1() { return Controllo(Line1_); }
    Wholefield& Wholefield1() { return Controllo(importo_.lire); }
    Decifield& Decifield1() { return Controllo(importo_.euro); }
    // Wholefield1 in Lire mode, Decifield1 in Euro mode.
    ControlloNumerico& Importo();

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
    CaselleImporto importo_;  // Wholefield1 and Decifield1
    EmblemaEuro* emblema_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace velto
