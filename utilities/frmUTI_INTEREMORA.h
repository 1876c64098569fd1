#pragma once
// Late-payment interest on a fee between two dates, at the rates of TUS.CFG.
// Modal, opened from the menu "UTILITÀ"; its exit button unloads it, so
// TUS.CFG is read again at every opening.
#include <vector>

#include "finestra.h"
#include "interessi_mora.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class SelettoreData;
class Wholefield;

class frmUTI_INTEREMORA : public Finestra {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();
    void PulisciRisultati();

    std::vector<PeriodoTUS> periodi_;

    Wholefield* wholefield1_ = nullptr;
    SelettoreData* DTPicker1_ = nullptr;
    SelettoreData* DTPicker2_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QLineEdit* Text3_ = nullptr;
    QLineEdit* Text4_ = nullptr;
    QLineEdit* Text5_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
};

}  // namespace velto
