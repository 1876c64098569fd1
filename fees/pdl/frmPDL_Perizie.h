#pragma once
// Number of variant reports of one row: at most 10, the reports a row holds.
//
//   auto& perizie = velto::Istanza<frmPDL_Perizie>();
//   perizie.wfNumeroPerizie().setValore(count);
//   perizie.Mostra();
//   if (perizie.TipodiUscita() == 0) ...       // closed: the entry ends
//   count = perizie.wfNumeroPerizie().Valore();
//   perizie.Scarica();
#include "finestra.h"

class QPushButton;

namespace velto {
class Wholefield;

class frmPDL_Perizie : public Finestra {
    Q_OBJECT
public:
    static constexpr int kMassimoPerizie = 10;

    // The box (the window loads when needed).
    Wholefield& wfNumeroPerizie();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();

    Wholefield* wfNumeroPerizie_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
