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

class frmPES_Tariffe : public SceltaConFine {
    Q_OBJECT
    Q_PROPERTY(QString Tariffa READ Tariffa WRITE Tariffa)
public:
    frmPES_Tariffe() : SceltaConFine(tariffa_, SenzaScelta::Zero) {}

    // The period chosen at the last button ("0" after "FINE INPUT PERIODI"
    // or with none ticked); before it, the proposal. Kept while unloaded.
    QString Tariffa() const { return tariffa_; }
    // The proposal, ticked at the next load ("1".."5"; any other ticks none).
    void Tariffa(const QString& tariffa) { tariffa_ = tariffa; }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    QString tariffa_;
};

}  // namespace velto
