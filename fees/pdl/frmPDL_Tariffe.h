#pragma once
// Tariff period of one lotto period: which decree that raised the 1949
// tariff was in force. Shared by every fee kind that asks for a period.
//
//   auto& tariffe = velto::Istanza<frmPDL_Tariffe>();
//   tariffe.UltimoPeriodoEscluso = 0;          // leading periods not offered
//   tariffe.Tariffa("5");                      // the proposal, "1".."5"
//   tariffe.Label3().setText(class);
//   tariffe.Label4().setText(category);
//   tariffe.Mostra();
//   if (tariffe.TipodiUscita() == 0) ...       // closed: the entry ends
//   period = tariffe.Tariffa();                // "1".."5", or "0": no more periods
//   tariffe.Scarica();
#include "scelta_con_fine.h"

class QLabel;

namespace velto {

// The proposal in Tariffa is selected at every activation.
class frmPDL_Tariffe : public SceltaTariffa {
    Q_OBJECT
public:
    // Periods 1..UltimoPeriodoEscluso are hidden at activation (0 to 5);
    // the proposal is selected even when hidden.
    int UltimoPeriodoEscluso = 0;

    // The class and category of the lotto (the window loads when needed).
    QLabel& Label3();
    QLabel& Label4();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
};

}  // namespace velto
