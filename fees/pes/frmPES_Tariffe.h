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
#include "finestra.h"

#include <QString>
#include <array>

class QPushButton;
class QRadioButton;

namespace velto {

class frmPES_Tariffe : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString Tariffa READ Tariffa WRITE Tariffa)
public:
    // The period chosen at the last button ("0" after "FINE INPUT PERIODI"
    // or with none ticked); before it, the proposal. Kept while unloaded.
    QString Tariffa() const { return tariffa_; }
    // The proposal, ticked at the next load ("1".."5"; any other ticks none).
    void Tariffa(const QString& tariffa) { tariffa_ = tariffa; }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();
    void Command2_Click();

    QString tariffa_;
    std::array<QRadioButton*, 5> Option_{};  // Option1 to Option5: periods "1" to "5"
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
};

}  // namespace velto
