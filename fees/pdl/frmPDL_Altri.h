#pragma once
// Additional services of a row with works direction: supervision, works
// measurement and accounting, price revision, variant reports. What it shows
// follows the fee code: "PDL" offers price revision only together with works
// accounting; "ESL" offers works accounting alone.
//
//   auto& altri = velto::Istanza<frmPDL_Altri>();
//   altri.Check1().setChecked(...);  ...  altri.Check4().setChecked(...);
//   altri.Mostra();
//   if (altri.TipodiUscita() == 0) ...         // closed: the entry ends
//   supervision = altri.Check1().isChecked(); ...
//   altri.Scarica();
#include "finestra.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velto {

class frmPDL_Altri : public Finestra {
    Q_OBJECT
public:
    // The four boxes in caller's order (the window loads when needed). Set
    // them in this order: works accounting shows or hides price revision.
    QCheckBox& Check1();
    QCheckBox& Check2();
    QCheckBox& Check3();
    QCheckBox& Check4();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    QCheckBox& Casella(int indice);
    void Check2_Click(bool spuntato);

    std::array<QCheckBox*, 4> Check_{};
    std::array<QLabel*, 5> Label_{};  // Label1..Label5
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace velto
