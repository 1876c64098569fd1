#pragma once
// The cantilever check window: NP beams side by side at the spacing of the
// clay planks laid between them. The user gives the length, the height, the
// beam, the steel and the plank, the loads (typed or fetched from the load
// dialogs) and the seismic zone; CALCOLA shows shear, moment and the steel
// stresses against the allowable ones, STAMPA also writes the case to
// OUT_SBALZIP.DOC (the first case of an opening replaces it) and opens it.
// Any change of a box, a list, an option or the seismic dialog's choice
// takes the results and markers away until the next check. ComEsci unloads
// the fill dialog, then the window; the close box the window. What it shares
// with the floor window is in finestra_putrelle.h; its layout is all in its
// CreaControlli.
//
//   Istanza<frmVER_SBALZI_P>().Mostra();
#include <array>

#include "finestra_putrelle.h"
#include "sbalzo.h"
#include "stampa_sbalzo.h"

class QRadioButton;

namespace velto {

class frmVER_SBALZI_P : public FinestraPutrelle {
    Q_OBJECT
public:
    frmVER_SBALZI_P();

    // Cases written to the report since the window was loaded.
    int NumeroSbalzo() const { return stampa_.Numero(); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void Calcola() override;
    void Stampa() override;

private:
    void cmbPutrella_Click();
    void cmbTavellone_Click();
    void cmdCarico_Click();
    void cmdCOPPIA_Click();
    void cmdCAR_SISMICHE_Click();

    DatiSbalzo Dati() const;
    DatiSbalzo SbalzoMassimo() const;
    CasoSbalzo Caso() const;

    std::array<Decifield*, 3> dfCE_{};  // 1, 2
    std::array<QLabel*, 3> lblCE_{};
    QPushButton* cmdCarico_ = nullptr;
    QPushButton* cmdCOPPIA_ = nullptr;
    QPushButton* cmdCAR_SISMICHE_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
};

}  // namespace velto
