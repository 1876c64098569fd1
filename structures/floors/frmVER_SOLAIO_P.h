#pragma once
// The single-span floor check window: NP beams with clay planks between
// them, a fill over the planks and a concrete topping over all. The user
// gives the position, the span, the height, the beam, the steel, the plank,
// the two moment coefficients and the loads (typed or fetched from the load
// dialogs); CALCOLA shows shear, moment, the steel stresses and the
// deflections against the allowable ones, STAMPA also writes the case to
// OUT_SOLAI.DOC (the first case of an opening replaces it) and opens it.
// A storey's floor thinner than the law asks for its span is calculated and
// printed only when the user says so. ComEsci unloads the fill dialog, then
// the window; the close box the window alone.
//
//   Istanza<frmVER_SOLAIO_P>().Mostra();
#include <array>

#include "finestra.h"
#include "solaio_putrelle.h"
#include "stampa_apertura.h"
#include "stampa_solaio_putrelle.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {
class Decifield;

class frmVER_SOLAIO_P : public Finestra {
    Q_OBJECT
public:
    frmVER_SOLAIO_P();

    // Cases written to the report since the window was loaded.
    int NumeroSolaio() const { return stampa_.Numero(); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void dfAltezza_LostFocus();
    void dfLunghezza_LostFocus();
    void cmbPutrella_Click();
    void cmbTavellone_Click();
    void cmbTipoDiFerro_Click();
    void Option1_Click();
    void Option2_Click();
    void cmdCALC_RIEMPIMENTO_Click();
    void ComCalcola_Click();
    void cmdSTAMPA_Click();
    void ComEsci_Click();

    DatiSolaio Dati() const;
    // The check into the result boxes and markers; false when the user
    // declines a floor below the minimum height, nothing changed then.
    bool CalcolaSolaio();
    CasoSolaio Caso() const;
    // hb, the chosen beam's height in cm.
    double AltezzaPutrella() const;
    // hb less the plank's height, in cm; never below 0.
    double AltezzaRiempimento() const;

    StampaApertura stampa_;

    Decifield* dfLunghezza_ = nullptr;
    Decifield* dfAltezza_ = nullptr;
    Decifield* dfIncastro_ = nullptr;
    Decifield* dfMezzeria_ = nullptr;
    QComboBox* cmbPutrella_ = nullptr;
    QComboBox* cmbTipoDiFerro_ = nullptr;
    QComboBox* cmbTavellone_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    std::array<Decifield*, 7> dfCR_{};  // 1 to 6
    std::array<QLabel*, 7> lblFR_04_{};
    std::array<Decifield*, 3> dfCD_{};  // 1, 2
    std::array<QLabel*, 3> lblFR_05_{};
    std::array<Decifield*, 7> dfRisultati_{};  // 1 to 6
    std::array<QLabel*, 7> lblFR_06_{};
    std::array<Decifield*, 5> dfVAmmessi_{};  // 1 to 4
    std::array<QLabel*, 4> lblAttenzione_{};  // 0 to 3
    QPushButton* cmdCalc_Acc_ = nullptr;
    QPushButton* cmdCALCOLAPERMANENTE_ = nullptr;
    QPushButton* cmdCALC_RIEMPIMENTO_ = nullptr;
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* cmdSTAMPA_ = nullptr;
    QPushButton* ComEsci_ = nullptr;
};

}  // namespace velto
