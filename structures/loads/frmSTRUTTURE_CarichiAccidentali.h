#pragma once
// The live-load dialog "Sovraccarichi accidentali per edifici": the live
// load of a floor in kg/m2 from the categories of D.M. 16-01-1996, the roof
// and garage choices, the archives box and an additional load.
//
//   auto& accidentali = velto::Istanza<velto::frmSTRUTTURE_CarichiAccidentali>();
//   accidentali.optCarico(1).setChecked(true);    // preset without showing
//   accidentali.Mostra();
//   if (accidentali.TipodiUscita() != 0)           // 0: cancelled, keep the box
//       dfCR(1).setValore(...LeggiNumero(accidentali.Carico())...);
//
// Reading or writing a member of a dialog never shown loads it with its start
// values (no category, live load "0") and does not show it.
#include <QString>
#include <array>

#include "dialogo_carichi.h"

class QGroupBox;
class QRadioButton;

namespace velto {

class Decifield;

class frmSTRUTTURE_CarichiAccidentali : public DialogoCarichi {
    Q_OBJECT
public:
    // The live load as text (testo_carico.h), evaluated at each read.
    QString Carico();
    // The category options 1 to 9; selecting one by code applies the
    // dialog's enabling rules as a click does.
    QRadioButton& optCarico(int indice) { return Controllo(optCarico_.at(indice - 1)); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void optCarico_Click();

    std::array<QRadioButton*, 9> optCarico_{};
    std::array<QRadioButton*, 6> optCoperture_{};
    std::array<QWidget*, 6> lblCoperture_{};
    std::array<QRadioButton*, 2> optRimesse_{};
    std::array<QWidget*, 2> lblRimesse_{};
    QGroupBox* Frame2_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    Decifield* dfCopertura_ = nullptr;
    Decifield* dfRimesse_ = nullptr;
    Decifield* dfArchivi_ = nullptr;
    Decifield* dfAltriCarichi_ = nullptr;
};

}  // namespace velto
