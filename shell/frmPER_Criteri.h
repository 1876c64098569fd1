#pragma once
// The calculation criteria window. It shows the criteria of the shared
// state, warns when the accessory-compensation criterion does not suit the
// fee code about to be calculated (no warning for the empty code of the
// settings menu), and on O.K. stores them and saves CRITERI.PER. Every
// opening starts afresh from the shared state. A damaged CRITERI.PER, whose
// clean criteria start-up put in use (criteri_letti.h), is told at every
// opening until O.K. keeps it beside and saves the criteria shown.
#include <string>

#include "file_danneggiato.h"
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
    void btnOK_Click();

    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QRadioButton* Option3_ = nullptr;
    QRadioButton* Option13_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    Decifield* Percentualecompensi_ = nullptr;
    QGroupBox* Frame5_ = nullptr;
    QRadioButton* Option6_ = nullptr;
    QRadioButton* Option7_ = nullptr;
    QRadioButton* Option8_ = nullptr;
    QRadioButton* Option4_ = nullptr;
    QRadioButton* Option5_ = nullptr;
    Wholefield* wholefield1_ = nullptr;
    Wholefield* wholefield2_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label5_ = nullptr;
    QCheckBox* chkCA_[2] = {};
    QCheckBox* chkStampaParere_ = nullptr;
    Decifield* dfQuotaFissa_ = nullptr;
    Decifield* dfQuotaPercentuale_ = nullptr;
    Linefield* lfPresidente_ = nullptr;
    QCheckBox* chkAggiuntive_ = nullptr;
    QCheckBox* chkSpese_[5] = {};                 // 1 to 4
    Decifield* dfPercentualeAggiuntive_[4] = {};  // 1 to 3
    FileDanneggiato danneggiato_;
};

}  // namespace velto
