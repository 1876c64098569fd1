#pragma once
// The counts of an expropriation-plan case: cadastral ownership records and
// parcels, the parcels and buildings of the consistency report, the land
// subdivisions. Each box takes a whole number from 0 to 32767.
//
//   auto& dati = velto::Istanza<velto::frmPPE_Dati>();
//   dati.wfPP(0).setValore(records);            // loads the window
//   dati.Mostra();
//   if (dati.TipodiUscita() == 0) ...            // closed: the entry ends
//   records = dati.wfPP(0).Valore();
//   dati.Scarica();
#include "finestra.h"

#include <array>

class QPushButton;

namespace velto {

class Wholefield;

class frmPPE_Dati : public Finestra {
    Q_OBJECT
public:
    static constexpr double MassimoConteggio = 32767;

    // The boxes (the window loads when needed): wfPP(0) records, wfPP(1)
    // parcels; wfVC(0) parcels and wfVC(1) buildings of the report.
    Wholefield& wfPP(int indice);
    Wholefield& wfVC(int indice);
    Wholefield& wfFrazionamenti();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void cmdESCI_Click();

    std::array<Wholefield*, 2> wfPP_{};
    std::array<Wholefield*, 2> wfVC_{};
    Wholefield* wfFrazionamenti_ = nullptr;
    QPushButton* cmdESCI_ = nullptr;
};

}  // namespace velto
