#pragma once
// The single-span floor check window: NP beams with clay planks between
// them, a fill over the planks and a concrete topping over all. The user
// gives the position, the span, the height, the beam, the steel, the plank,
// the two moment coefficients and the loads (typed or fetched from the load
// dialogs); CALCOLA shows shear, moment, the steel stresses and the
// deflections against the allowable ones, STAMPA also writes the case to
// OUT_SOLAI.DOC (the first case of an opening replaces it) and opens it.
// A storey's floor thinner than the law asks for its span is calculated and
// printed only when the user says so. Any change of a box, a list or an
// option takes the results and markers away until the next check. ComEsci
// unloads the fill dialog, then the window; the close box the window alone.
// What it shares with the cantilever window is in finestra_putrelle.h; its
// layout is all in its CreaControlli.
//
//   Istanza<frmVER_SOLAIO_P>().Mostra();
#include "finestra_putrelle.h"
#include "solaio_putrelle.h"
#include "stampa_solaio_putrelle.h"

class QRadioButton;

namespace velto {

class frmVER_SOLAIO_P : public FinestraPutrelle {
    Q_OBJECT
public:
    frmVER_SOLAIO_P();

    // Cases written to the report since the window was loaded.
    int NumeroSolaio() const { return stampa_.Numero(); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    // A storey's floor below the minimum height for its span is checked
    // only when the user says so.
    bool Consenso() override;
    void Calcola() override;
    void Stampa() override;

private:
    void dfLunghezza_LostFocus();
    void cmbPutrella_Click();
    void cmbTavellone_Click();
    void Option1_Click();
    void Option2_Click();

    DatiSolaio Dati() const;
    DatiSolaio SolaioMassimo(bool soletta) const;
    CasoSolaio Caso() const;

    Decifield* dfIncastro_ = nullptr;
    Decifield* dfMezzeria_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
};

}  // namespace velto
