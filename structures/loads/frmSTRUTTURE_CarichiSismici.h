#pragma once
// The seismic dialog "Azioni sismiche": the protection coefficient I
// (Option1 1.4, Option2 1.2, Option3 1.0) and the reduction coefficient s of
// the live loads (Option4 0.33, Option5 0.5, Option6 1.0). The callers turn
// the selected options into their numbers.
//
//   auto& sismici = velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>();
//   sismici.Mostra();                            // or not shown at all
//   const double I = sismici.Option1().isChecked() ? 1.4 : ...;
//
// Reading an option of a dialog never shown loads it without showing it: at
// every load Option3 and Option4 are selected when their group has none.
#include <array>

#include "dialogo_carichi.h"

class QRadioButton;

namespace velto {

class frmSTRUTTURE_CarichiSismici : public DialogoCarichi {
    Q_OBJECT
public:
    QRadioButton& Option1() { return opzione(1); }
    QRadioButton& Option2() { return opzione(2); }
    QRadioButton& Option3() { return opzione(3); }
    QRadioButton& Option4() { return opzione(4); }
    QRadioButton& Option5() { return opzione(5); }
    QRadioButton& Option6() { return opzione(6); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    QRadioButton& opzione(int n) { return Controllo(Option_.at(n - 1)); }

    std::array<QRadioButton*, 6> Option_{};
};

}  // namespace velto
