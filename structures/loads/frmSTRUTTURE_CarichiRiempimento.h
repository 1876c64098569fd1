#pragma once
// The fill dialog "Calcolo del carico ripartito dovuto al riempimento": how
// the space above the clay planks of a steel-beam floor is filled (Option1
// normal concrete, Option2 lightweight concrete of density dfCLS_1, Option3
// fill planks cmbTavellone in concrete of density dfCLS_2). With Option3 its
// O.K. refuses a plank higher than AltezzaMassima or longer than Larghezza.
//
//   auto& riempimento = velto::Istanza<velto::frmSTRUTTURE_CarichiRiempimento>();
//   riempimento.AltezzaMassima(beamHeight - plankHeight);   // cm
//   riempimento.Larghezza(plankLength);                      // cm
//   riempimento.Mostra();
//   if (riempimento.TipodiUscita() != 0) ... riempimento.Option2().isChecked(),
//       riempimento.dfCLS_1().Valore(), riempimento.cmbTavellone().currentText() ...
//   riempimento.Scarica();                     // the caller's exit button
//
// Reading a control of a dialog never shown loads it with its start values
// (normal concrete, densities 800, plank "90 x 8") and does not show it.
#include "dialogo_carichi.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace velto {

class Decifield;

class frmSTRUTTURE_CarichiRiempimento : public DialogoCarichi {
    Q_OBJECT
public:
    // Write-only: the room the caller has for a fill plank, in cm.
    void AltezzaMassima(double altezza) { altezzaMassima_ = altezza; }
    void Larghezza(double larghezza) { larghezza_ = larghezza; }

    QRadioButton& Option1() { return Controllo(Option1_); }
    QRadioButton& Option2() { return Controllo(Option2_); }
    QRadioButton& Option3() { return Controllo(Option3_); }
    Decifield& dfCLS_1() { return Controllo(dfCLS_1_); }
    Decifield& dfCLS_2() { return Controllo(dfCLS_2_); }
    QComboBox& cmbTavellone() { return Controllo(cmbTavellone_); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Option_Click();
    void OKButton_Click();

    double altezzaMassima_ = 0;
    double larghezza_ = 0;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QRadioButton* Option3_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    Decifield* dfCLS_1_ = nullptr;
    Decifield* dfCLS_2_ = nullptr;
    QComboBox* cmbTavellone_ = nullptr;
};

}  // namespace velto
