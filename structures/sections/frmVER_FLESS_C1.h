#pragma once
// The circular-section check window: the user picks a solid circle or an
// annulus, types the radii, two rings of bars, two concentrated groups, the
// moment and the allowable stresses, and "CALCOLA" shows the neutral axis,
// the edge and extreme steel stresses, a yellow drawing surface when an
// allowable stress is reached, and the section with its stresses drawn;
// a change of type or of any box takes them away until the next "CALCOLA".
// Nothing is written; ComEsci unloads the window. Its controls and their
// places are those of finestra_verifica.h.
//
//   Istanza<frmVER_FLESS_C1>().Mostra();
#include "disegni_sezione_circolare.h"
#include "finestra_verifica.h"

namespace velto {

class frmVER_FLESS_C1 : public FinestraVerifica {
    Q_OBJECT
public:
    frmVER_FLESS_C1();

    // Shared with the drawings; filled by each calculation.
    StatoSezioneCircolare Sezione;

protected:
    void AlCaricamento() override;
    void Option_Click(int indice) override;
    void ComCalcola_Click() override;
    void DisegnaSchizzo() override;

private:
    void MostraRaggioInterno();
    void ImpostaEsempioDati();
};

}  // namespace velto
