#pragma once
// Works amounts of one lotto in one tariff period. Each amount has an integer
// box for Lire and a decimal box for Euro at the same place; the currency
// mode decides which set shows. Shared with the fee kinds that enter a
// lotto's design and works-direction amounts (they may hide frames and blank
// the labels after the window has loaded).
//
//   auto& importi = velto::Istanza<frmPDL_Importi>();
//   importi.Label3().setText(class); importi.Label4().setText(category);
//   importi.Label6().setText(decree name);
//   importi.Importo(1, works); ... importi.Importo(5, works direction);
//   importi.Mostra();
//   if (importi.TipodiUscita() == 0) ...       // closed: the entry ends
//   works = importi.Importo(1); ...
//   importi.Scarica();
#include "caselle_importo.h"
#include "finestra.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace velto {
class EmblemaEuro;

class frmPDL_Importi : public Finestra {
    Q_OBJECT
public:
    // Boxes 1 works (may be negative: left out of the fee), 2 expropriations,
    // 3 supplementary works, 4 expropriations in variant reports, 5 works
    // under works direction.
    static constexpr int kImporti = 5;

    // Value of box `n` (1..5) of the current currency's set.
    double Importo(int n);
    void Importo(int n, double valore);

    // The controls (the window loads when needed).
    Wholefield& wfImporto(int n);
    Decifield& dfImporto(int n);
    QLabel& Label3();
    QLabel& Label4();
    QLabel& Label5();
    QLabel& Label6();
    QGroupBox& Frame3();  // expropriations
    QGroupBox& Frame4();  // variant reports

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    ControlloNumerico& Casella(int n);
    void Command1_Click();

    std::array<CaselleImporto, kImporti + 1> importi_{};  // 0 unused
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Label6_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    EmblemaEuro* Image1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
