#pragma once
// The circular-section check window: the user picks a solid circle or an
// annulus, types the radii, two rings of bars, two concentrated groups, the
// moment and the allowable stresses, and "CALCOLA" shows the neutral axis,
// the edge and extreme steel stresses, a yellow drawing surface when an
// allowable stress is reached, and the section with its stresses drawn.
// Nothing is written; ComEsci unloads the window.
//
//   Istanza<frmVER_FLESS_C1>().Mostra();
#include <array>

#include "disegni_sezione_circolare.h"
#include "finestra.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {
class Decifield;
class Lavagna;
class Rebarfield;

class frmVER_FLESS_C1 : public Finestra {
    Q_OBJECT
public:
    // Shared with the drawings; filled by each calculation.
    StatoSezioneCircolare Sezione;

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void Option_Click(const char* tipo);
    void ComCalcola_Click();
    void MostraRaggioInterno();
    void ImpostaEsempioDati();
    // Every box the calculation reads holds a value its control accepted.
    bool CaselleAccettabili() const;
    void MostraNota(const QString& testo);

    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    Decifield* DF_01_ = nullptr;
    Decifield* DF_02_ = nullptr;
    Decifield* DF_03_ = nullptr;
    Decifield* DF_12_ = nullptr;
    Decifield* DF_13_ = nullptr;
    QLabel* Label03_ = nullptr;
    std::array<Rebarfield*, 5> Rebarfield_{};  // 1 to 4
    std::array<Decifield*, 5> Distanza_{};     // 1 to 4
    std::array<Decifield*, 6> dfOUT_{};        // 1 to 5
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* ComEsci_ = nullptr;
    QLabel* Label_NOTA_ = nullptr;
    Lavagna* Lavagna_ = nullptr;
};

}  // namespace velto
