#pragma once
// The tariff period in which the appraisals of the next lots were carried
// out, from the oldest on; "FINE INPUT PERIODI" ends the periods.
//
//   auto& tariffe = velto::Istanza<frmPES_Tariffe>();
//   tariffe.Tariffa("5");                      // the proposal, "1".."5"
//   tariffe.Mostra();
//   if (tariffe.TipodiUscita() == 0) ...       // closed: the entry ends
//   period = tariffe.Tariffa();                // "1".."5", or "0": no more periods
//   tariffe.Scarica();
#include "scelta_con_fine.h"

namespace velto {

// Tariffa is kept while unloaded; the proposal is ticked at the next load
// ("1".."5"; any other ticks none).
class frmPES_Tariffe : public SceltaTariffa {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;
};

}  // namespace velto
