#pragma once
// The data of a static-testing case: the amount of the tested structures in
// each of the five tariff periods (integer boxes in Lire, two-decimal boxes
// with the Euro emblem in Euro) and the five variations of the base fee in
// percent. The groups take their captions from the tariff file of the fee
// code (CS1.CFG or CS2.CFG) at every load: a period or variation without a
// name is hidden, its boxes still hold what the caller put in them. O.K.
// only hides the window, so that the caller can read its boxes; the caller
// unloads it.
//
//   auto& dati = Istanza<frmCOS_Dati>();
//   dati.Importo(p).setValore(amount);        // the box of the currency mode
//   dati.dfMaggiorazione(v).setValore(percent);
//   dati.Mostra();
//   if (dati.TipodiUscita() == 0) ...          // closed: the entry ends
//   ... read the same boxes ...; dati.Scarica();
#include <array>

#include "caselle_importo.h"
#include "finestra.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace velto {
class EmblemaEuro;

class frmCOS_Dati : public Finestra {
    Q_OBJECT
public:
    // The boxes of period p and variation v, 1 to 5 (the window loads when
    // needed).
    Wholefield& wfImportoCS(int p) { return Controllo(importi_[p].lire); }
    Decifield& dfImportoCS(int p) { return Controllo(importi_[p].euro); }
    Decifield& dfMaggiorazione(int v) { return Controllo(dfMaggiorazione_[v]); }
    // wfImportoCS in Lire mode, dfImportoCS in Euro mode.
    ControlloNumerico& Importo(int p);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void ISTRUZIONI_ITEM_Click();
    void Command1_Click();

    std::array<QGroupBox*, 11> Frame_{};           // 1..5 periods, 6..10 variations
    std::array<CaselleImporto, 6> importi_{};      // wfImportoCS and dfImportoCS, 1..5
    std::array<Decifield*, 6> dfMaggiorazione_{};  // 1..5
    std::array<QLabel*, 6> Label_{};               // descriptions, 1..5
    EmblemaEuro* Image1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
