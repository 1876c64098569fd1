#pragma once
// The calculation criteria window. It shows the criteria of the shared
// state, warns when the accessory-compensation criterion does not suit the
// fee code about to be calculated (no warning for the empty code of the
// settings menu), and on O.K. stores them and saves CRITERI.PER. Every
// opening starts afresh from the shared state.
#include <string>

#include "finestra.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace velto {

class Decifield;
class Linefield;
class Wholefield;

// Whether the criterion looks wrong for the fee code.
bool CriterioFuoriLuogo(const std::string& codice, const std::string& criterio);

class frmPER_Criteri : public Finestra {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void mostraCriterio();
    void conferma();

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option13 = nullptr;
    QGroupBox* Frame4 = nullptr;
    Decifield* Percentualecompensi = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option8 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    Wholefield* wholefield1 = nullptr;
    Wholefield* wholefield2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* chkCA[2] = {};
    QCheckBox* chkStampaParere = nullptr;
    Decifield* dfQuotaFissa = nullptr;
    Decifield* dfQuotaPercentuale = nullptr;
    Linefield* lfPresidente = nullptr;
    QCheckBox* chkAggiuntive = nullptr;
    QCheckBox* chkSpese[5] = {};                  // 1 to 4
    Decifield* dfPercentualeAggiuntive[4] = {};  // 1 to 3
};

}  // namespace velto
