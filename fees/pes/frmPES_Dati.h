#pragma once
// The data of one appraised lot: class of works (with its name), kind of
// appraisal, appraised amount (integer box in Lire, two-decimal box with the
// Euro emblem in Euro) and increase for difficulty. "&O.K." takes a lot whose
// amount is not 0; "&FINE DEI LOTTI NEL PERIODO" ends the lots of the
// period. Both only hide the window, and lblUscita says which was pressed;
// the caller reads the controls and unloads it.
//
//   auto& dati = Istanza<frmPES_Dati>();
//   dati.Combo1().setCurrentText(class);       // from a saved lot
//   dati.Combo2().setCurrentText(kind);
//   dati.Importo().setValore(amount);          // the box of the currency mode
//   dati.difficolta().setValore(increase);
//   dati.setWindowTitle(...);
//   dati.Mostra();
//   if (dati.TipodiUscita() == 0) ...          // closed: the entry ends
//   if (dati.lblUscita().text() == "0") ...    // FINE
//   ... read the same controls ...; dati.Scarica();
//
// The lists take no typed text: the class is always "1" to "9" and the kind
// one of the three; a kind outside them selects "PARTICOLAREGGIATA", the
// kind of the same coefficient.
#include "caselle_importo.h"
#include "finestra.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace velto {

class EmblemaEuro;

class frmPES_Dati : public Finestra {
    Q_OBJECT
public:
    // The controls (the window loads when needed).
    QComboBox& Combo1() { return Controllo(Combo1_); }
    QComboBox& Combo2() { return Controllo(Combo2_); }
    QLabel& Label6() { return Controllo(Label6_); }
    Wholefield& wfImportoPerizia() { return Controllo(importo_.lire); }
    Decifield& dfImportoPerizia() { return Controllo(importo_.euro); }
    Decifield& difficolta() { return Controllo(difficolta_); }
    // "lbl" at load, "DIVERSO DA 0" after an accepted O.K., "0" after FINE.
    QLabel& lblUscita() { return Controllo(lblUscita_); }
    // wfImportoPerizia in Lire mode, dfImportoPerizia in Euro mode.
    ControlloNumerico& Importo();

    // Selects a kind of appraisal; a text not in the list selects
    // "PARTICOLAREGGIATA".
    void TipoPerizia(const QString& tipo);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();

    QComboBox* Combo1_ = nullptr;
    QLabel* Label6_ = nullptr;
    QComboBox* Combo2_ = nullptr;
    CaselleImporto importo_;  // wfImportoPerizia and dfImportoPerizia
    EmblemaEuro* Image1_ = nullptr;
    Decifield* difficolta_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QLabel* lblUscita_ = nullptr;
};

}  // namespace velto
