#pragma once
// The end-load dialog "Sovraccarichi all'estremità di sbalzi ": the loads on
// the free edge of a cantilever, per metre of edge. Tipo true shows the
// distributed end load (parapet weight in dfCarico(1) plus dfCarico(2)),
// false the end couple (push on the railing in dfCoppia(1) plus
// dfCoppia(2)).
//
//   auto& estremita = velto::Istanza<velto::frmSTRUTTURE_CarichiEstremita>();
//   estremita.Tipo(true);                      // false: the couple
//   estremita.Mostra();
//   if (estremita.TipodiUscita() != 0)         // 0: cancelled, keep the box
//       ... LeggiNumero(estremita.Carico(), valore) ...   // or Coppia()
//
// Reading a member of a dialog never shown loads it with its start values
// ("0") and does not show it.
#include <QString>
#include <array>

#include "dialogo_carichi.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace velto {

class Decifield;

class frmSTRUTTURE_CarichiEstremita : public DialogoCarichi {
    Q_OBJECT
public:
    // Write-only; kept for the next showings.
    void Tipo(bool carico) { tipo_ = carico; }
    // dfCarico(1) + dfCarico(2) and dfCoppia(1) + dfCoppia(2) as text
    // (testo_carico.h).
    QString Carico();
    QString Coppia();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void Attivato() override;

private:
    void OKButton_Click();
    void optCARICO_Click();
    void optSpinta_Click();
    void CalcolaParapetto();
    void CalcolaSpinta();

    bool tipo_ = false;
    std::array<QRadioButton*, 9> optCARICO_{};  // by index 0 to 8
    std::array<QRadioButton*, 3> optSpinta_{};  // indexes 1 to 3
    std::array<Decifield*, 2> dfCarico_{};
    std::array<Decifield*, 2> dfCoppia_{};
    std::array<Decifield*, 3> dfCorrimano_{};
    // The labels of each push row: "Altezza del Corrimano" and "ml.", or
    // "Kg x ml. / ml." alone for row 3.
    std::array<std::array<QLabel*, 2>, 3> etichetteSpinta_{};
    Decifield* dfParapetto_ = nullptr;
    QLabel* Label1_ = nullptr;
    std::array<QGroupBox*, 4> Frame_{};
};

}  // namespace velto
