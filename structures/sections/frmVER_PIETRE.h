#pragma once
// The stone allowable-stress picker "TENSIONI AMMISSIBILI PIETRA": six common
// stones, each with a slider for sigma and one for tau within its range (the
// value it stands on shown beside it), and "ALTRO TIPO" with two typed
// values. One shared instance, O.K. hides it so the next opening shows the
// same choice; the close key unloads it, and the caller copies nothing
// (TipodiUscita 0).
//
//   auto& pietre = velto::Istanza<velto::frmVER_PIETRE>();
//   pietre.Mostra();
//   if (pietre.TipodiUscita() != 0) use(pietre.Sigma(), pietre.Tau());
#include <array>

#include "finestra.h"

class QRadioButton;
class QSlider;

namespace velto {

class Decifield;

class frmVER_PIETRE : public Finestra {
    Q_OBJECT
public:
    // kg/cm2 of the selected stone: its slider, or the typed box for
    // "ALTRO TIPO" and when no stone is selected.
    double Sigma();
    double Tau();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    int Scelta() const;  // 1 to 7, 0 when none

    std::array<QRadioButton*, 8> optPietra_{};  // 1 to 7
    std::array<QSlider*, 7> sldPietraS_{};      // 1 to 6
    std::array<QSlider*, 7> sldPietraT_{};
    Decifield* dfSigma_ = nullptr;
    Decifield* dfTau_ = nullptr;
};

}  // namespace velto
