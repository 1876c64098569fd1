#pragma once
// The two works amounts of a lotto item, designed ("PROGETTAZIONE") and
// executed ("ESECUZIONE"), under the item's class, category and decree. The
// site-safety input uses it, and the chief-engineer input too: its caption
// follows the fee code ("INC" the chief engineer's, any other the site
// safety's). Integer boxes in Lire mode, two-decimal boxes with the Euro
// emblem in Euro mode, both with minimum 0. O.K. only hides the window.
//
//   if (!frmSIC_Importi::ChiediImporti(class, category, code, design, executed))
//       return false;                          // closed: the entry ends
#include <string>

#include "caselle_importo.h"
#include "finestra.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace velto {
class EmblemaEuro;

class frmSIC_Importi : public Finestra {
    Q_OBJECT
public:
    frmSIC_Importi();

    // The window of one lot item: its class, category and tariff period
    // (code "1" to "6") shown, the boxes of the currency mode preset with
    // `progetto` and `esecuzione`. O.K. leaves the amounts entered in them
    // and unloads the window; false when the user closed it.
    static bool ChiediImporti(const std::string& classe, const std::string& categoria, const std::string& tariffa,
                              double& progetto, double& esecuzione);

    QLabel& Label3() { return Controllo(Label3_); }
    QLabel& Label4() { return Controllo(Label4_); }
    QLabel& Label6() { return Controllo(Label6_); }
    Wholefield& wfImporto1() { return Controllo(progetto_.lire); }
    Wholefield& wfImporto2() { return Controllo(esecuzione_.lire); }
    Decifield& dfImporto1() { return Controllo(progetto_.euro); }
    Decifield& dfImporto2() { return Controllo(esecuzione_.euro); }
    // The amounts of the boxes of the currency mode.
    double Progetto();
    double Esecuzione();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();

    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label6_ = nullptr;
    CaselleImporto progetto_;    // wfImporto1, dfImporto1
    CaselleImporto esecuzione_;  // wfImporto2, dfImporto2
    EmblemaEuro* Image1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
