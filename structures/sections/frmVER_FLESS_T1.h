#pragma once
// The flanged-section check window: the user picks a shape (rectangle, T,
// inverted T, double T), types the geometry, up to eight bar layers, the
// moment and the allowable stresses, and "CALCOLA" shows the neutral axis,
// the edge and extreme steel stresses, a yellow drawing surface when an
// allowable stress is reached, and the section with its stresses drawn;
// a change of shape or of any box, or the focus entering the moment or a
// bar layer, takes them away until the next "CALCOLA". Nothing is written;
// ComEsci unloads the window. Its controls and their places are those of
// finestra_verifica.h.
//
//   Istanza<frmVER_FLESS_T1>().Mostra();
#include "disegni_sezione.h"
#include "finestra_verifica.h"

namespace velto {

class frmVER_FLESS_T1 : public FinestraVerifica {
    Q_OBJECT
public:
    frmVER_FLESS_T1();

    // Shared with the drawings; filled by each calculation.
    StatoSezioneT Sezione;

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void Option_Click(int indice) override;
    void ComCalcola_Click() override;
    void DisegnaSchizzo() override;

private:
    void ImpostaEtichetteGeometria();
    void ImpostaEsempioDati();
    void AzzeraArmature();
};

}  // namespace velto
