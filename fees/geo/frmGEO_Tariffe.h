#pragma once
// The tariff period of a geotechnical row, among the periods that GEO.CFG
// labels (an option without a label is not shown).
//
//   auto& tariffe = velto::Istanza<velto::frmGEO_Tariffe>();
//   tariffe.Etichette = labels of the table read;   // [1..5]
//   tariffe.Tariffa = "3";                     // the proposal, "1".."5"
//   tariffe.Mostra();
//   if (tariffe.TipodiUscita() == 0) ...        // closed: the entry ends
//   period = tariffe.Tariffa;                  // "1".."5", or "0": no more periods
//   tariffe.Scarica();
#include "scelta_con_fine.h"

namespace velto {

class frmGEO_Tariffe : public SceltaConFine {
    Q_OBJECT
public:
    frmGEO_Tariffe() : SceltaConFine(Tariffa) {}

    // Plain stored value: the proposal, selected at load, and the choice
    // after O.K. (unchanged when nothing is selected) or "0" after
    // "FINE INPUT PERIODI".
    QString Tariffa;
    // The period labels of GEO.CFG, [1..5]; an empty one hides its option.
    std::array<QString, 6> Etichette{};

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
};

}  // namespace velto
