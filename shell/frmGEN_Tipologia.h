#pragma once
// Kind of fee statement: "NORMALE", "CONSUNTIVA", "INTERROTTA" or "SCISSA".
//
//   auto& tipologia = Istanza<frmGEN_Tipologia>();
//   tipologia.Option4().setEnabled(false);       // when the fee kind
//   tipologia.Help4().setEnabled(false);         // has no "SCISSA"
//   tipologia.Scelta(kind of the saved case, or "NORMALE");
//   tipologia.Mostra();
//   if (tipologia.TipodiUscita() == 0) return;   // closed: the entry ends
//   kind = tipologia.Scelta();
//   tipologia.Scarica();
//
// Each option's "HELP" tells when to use it. That of "NORMALE" ends with a
// note on the partial-assignment surcharge, left out in the fee kinds
// (Gen.CodiceParcella) whose entry never asks for it: ESL, SC1, SC2, INC.
#include "finestra.h"

#include <QString>
#include <array>

class QPushButton;
class QRadioButton;

namespace velto {

class frmGEN_Tipologia : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString Scelta READ Scelta WRITE Scelta)
public:
    // The kind stored by the last O.K. (empty before the first).
    QString Scelta() const { return scelta_; }
    // Selects the option of a kind; any other text changes nothing. What
    // Scelta() returns changes only at O.K.
    void Scelta(const QString& tipo);

    // The "SCISSA" option and its help button (the window loads when needed).
    QRadioButton& Option4();
    QPushButton& Help4();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void OKButton_Click();

    QString scelta_;
    std::array<QRadioButton*, 4> Option_{};
    std::array<QPushButton*, 4> Help_{};
    QPushButton* OKButton_ = nullptr;
};

}  // namespace velto
