#pragma once
// The geotechnical subclass of a lot.
//
//   auto& classi = velto::Istanza<velto::frmGEO_Classi>();
//   classi.Classe = "1";                       // the proposal, "1".."4"
//   classi.Mostra();
//   if (classi.TipodiUscita() == 0) ...        // closed: the entry ends
//   subclass = classi.Classe;                  // "1".."4", or "0": no more lots
//   classi.Scarica();
#include "finestra.h"

#include <QString>
#include <array>

class QPushButton;
class QRadioButton;

namespace velto {

class frmGEO_Classi : public Finestra {
    Q_OBJECT
public:
    // Plain stored value: the proposal, selected at load, and the choice
    // after O.K. (unchanged when nothing is selected) or "0" after
    // "FINE INPUT SOTTOCLASSI".
    QString Classe;

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();
    void Command2_Click();

    std::array<QRadioButton*, 5> Option_{};  // index = subclass, 0 unused
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
};

}  // namespace velto
