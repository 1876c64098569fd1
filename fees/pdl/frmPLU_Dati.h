#pragma once
// Services covered by a multi-service fee statement; the data of each are
// entered through the input of its own single-service fee.
#include "finestra.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace velto {

class frmPLU_Dati : public Finestra {
    Q_OBJECT
public:
protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Avvertenze_Click();
    void Command1_Click();

    std::array<QCheckBox*, 3> chkPrestazione_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
