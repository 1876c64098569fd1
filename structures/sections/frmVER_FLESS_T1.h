#pragma once
// The flanged-section check window: the user picks a shape (rectangle, T,
// inverted T, double T), types the geometry, up to eight bar layers, the
// moment and the allowable stresses, and "CALCOLA" shows the neutral axis,
// the edge and extreme steel stresses, a yellow drawing surface when an
// allowable stress is reached, and the section with its stresses drawn.
// Nothing is written; ComEsci unloads the window.
//
//   Istanza<frmVER_FLESS_T1>().Mostra();
#include <array>

#include "disegni_sezione.h"
#include "finestra.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {
class Decifield;
class Lavagna;
class Rebarfield;

class frmVER_FLESS_T1 : public Finestra {
    Q_OBJECT
public:
    // Shared with the drawings; filled by each calculation.
    StatoSezioneT Sezione;

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void Option_Click(int indice);
    void ComCalcola_Click();
    void ImpostaEtichetteGeometria();
    void ImpostaEsempioDati();
    void AzzeraRisultati();
    void AzzeraArmature();
    // Every box the calculation reads holds a value its control accepted.
    bool CaselleAccettabili() const;
    void MostraNota(const QString& testo);

    std::array<QRadioButton*, 5> Option_{};  // 1 to 4
    // DF_01 to DF_13 by number (8 to 11 unused).
    std::array<Decifield*, 14> DF_{};
    std::array<QLabel*, 14> Label_{};
    std::array<Rebarfield*, 9> Rebarfield_{};  // 1 to 8
    std::array<Decifield*, 9> Distanza_{};     // 1 to 8
    std::array<Decifield*, 6> dfOUT_{};        // 1 to 5
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* ComEsci_ = nullptr;
    QLabel* Label_NOTA_ = nullptr;
    Lavagna* Lavagna_ = nullptr;
};

}  // namespace velto
