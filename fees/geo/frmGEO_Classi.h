#pragma once
// The geotechnical subclass of a lot.
//
//   auto& classi = velto::Istanza<velto::frmGEO_Classi>();
//   classi.Classe = "1";                       // the proposal, "1".."4"
//   classi.Mostra();
//   if (classi.TipodiUscita() == 0) ...        // closed: the entry ends
//   subclass = classi.Classe;                  // "1".."4", or "0": no more lots
//   classi.Scarica();
#include "scelta_con_fine.h"

namespace velto {

class frmGEO_Classi : public SceltaConFine {
    Q_OBJECT
public:
    frmGEO_Classi() : SceltaConFine(Classe) {}

    // Plain stored value: the proposal, selected at load, and the choice
    // after O.K. (unchanged when nothing is selected) or "0" after
    // "FINE INPUT SOTTOCLASSI".
    QString Classe;

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
};

}  // namespace velto
