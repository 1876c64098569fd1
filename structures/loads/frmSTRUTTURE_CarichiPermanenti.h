#pragma once
// The permanent-load dialog "Carichi permanenti": eight items in kg/m2
// (dfCarico(1) to dfCarico(8): snow, roof covering, screed, ceiling,
// partitions, waterproofing, flooring, other), the first seven computed by
// the calculator panels frmSpecificaCarichi(1) to (7).
//
// Two states: compact (no panel shown, 3500 twips high, O.K. enabled) and
// open (cmdCalcola(i) shows panel i, 6200 twips high, O.K. disabled). The
// panel's own "O.K." Commando(i) writes item i, cut to a whole number, and
// goes back to compact. The first Esc with a panel open closes the panel
// without computing; the next cancels the dialog.
//
//   auto& permanenti = velto::Istanza<velto::frmSTRUTTURE_CarichiPermanenti>();
//   permanenti.dfCarico(8).setValore(100);    // preset without showing
//   permanenti.Mostra();
//   if (permanenti.TipodiUscita() != 0)        // 0: cancelled, keep the box
//       ... LeggiNumero(permanenti.Carico(), valore) ...
//
// Reading or writing a member of a dialog never shown loads it with its
// start values (every item 0, Carico "0") and does not show it.
#include <QString>
#include <array>

#include "dialogo_carichi.h"

class QGroupBox;
class QPushButton;

namespace velto {

class Decifield;

class frmSTRUTTURE_CarichiPermanenti : public DialogoCarichi {
    Q_OBJECT
public:
    static constexpr int kVoci = 8;
    static constexpr int kPannelli = 7;

    // dfCarico(1) + ... + dfCarico(8), added in that order, as text
    // (testo_carico.h).
    QString Carico();
    // The item boxes 1 to 8.
    Decifield& dfCarico(int indice) { return Controllo(dfCarico_.at(indice - 1)); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    bool PassoIndietro() override;

private:
    void cmdCalcola_Click(int indice);
    void Commando_Click(int indice);
    void Compatta();
    // The item of panel `indice` from its options and boxes; false when the
    // panel leaves it as it is.
    bool CalcolaVoce(int indice, double& valore);

    std::array<Decifield*, kVoci> dfCarico_{};
    std::array<QGroupBox*, kPannelli> frmSpecificaCarichi_{};
    QPushButton* OKButton_ = nullptr;
};

}  // namespace velto
