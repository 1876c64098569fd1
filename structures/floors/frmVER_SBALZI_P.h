#pragma once
// The cantilever check window: NP beams side by side at the spacing of the
// clay planks laid between them. The user gives the length, the height, the
// beam, the steel and the plank, the loads (typed or fetched from the load
// dialogs) and the seismic zone; CALCOLA shows shear, moment and the steel
// stresses against the allowable ones, STAMPA also writes the case to
// OUT_SBALZIP.DOC (the first case of an opening replaces it) and opens it.
// ComEsci unloads the fill dialog, then the window; the close box the window.
//
//   Istanza<frmVER_SBALZI_P>().Mostra();
#include <array>

#include "finestra.h"
#include "sbalzo.h"
#include "stampa_apertura.h"
#include "stampa_sbalzo.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {
class Decifield;

class frmVER_SBALZI_P : public Finestra {
    Q_OBJECT
public:
    frmVER_SBALZI_P();

    // Cases written to the report since the window was loaded.
    int NumeroSbalzo() const { return stampa_.Numero(); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void dfAltezza_change();
    void cmbPutrella_Click();
    void cmbTavellone_Click();
    void cmbTipoDiFerro_Click();
    void cmdCALC_RIEMPIMENTO_Click();
    void cmdCarico_Click();
    void cmdCOPPIA_Click();
    void ComCalcola_Click();
    void cmdSTAMPA_Click();
    void ComEsci_Click();

    // A value cut to two decimals into `casella`.
    static void Scrivi(Decifield* casella, double valore);
    DatiSbalzo Dati() const;
    void CalcolaSbalzo();
    CasoSbalzo Caso() const;
    // h/10 of the chosen beam, in cm.
    double AltezzaPutrella() const;
    // Room for the fill over the planks, in cm; never below 0.
    double AltezzaRiempimento() const;

    StampaApertura stampa_;
    // The beam and plank that their rules last ran for: a mere pass through
    // the list changes nothing.
    QString putrellaRegola_;
    QString tavelloneRegola_;

    Decifield* dfLunghezza_ = nullptr;
    Decifield* dfAltezza_ = nullptr;
    QComboBox* cmbPutrella_ = nullptr;
    QComboBox* cmbTipoDiFerro_ = nullptr;
    QComboBox* cmbTavellone_ = nullptr;
    std::array<Decifield*, 7> dfCR_{};  // 1 to 6
    std::array<QLabel*, 7> lblCR_{};
    std::array<Decifield*, 3> dfCD_{};  // 1, 2
    std::array<QLabel*, 3> lblCD_{};
    std::array<Decifield*, 3> dfCE_{};  // 1, 2
    std::array<QLabel*, 3> lblCE_{};
    std::array<Decifield*, 5> dfRisultati_{};  // 1 to 4
    std::array<QLabel*, 5> lblRisultati_{};
    std::array<Decifield*, 3> dfVAmmessi_{};  // 1, 2
    std::array<QLabel*, 2> lblAttenzione_{};  // 0, 1
    QPushButton* cmdCalc_Acc_ = nullptr;
    QPushButton* cmdCALCOLAPERMANENTE_ = nullptr;
    QPushButton* cmdCALC_RIEMPIMENTO_ = nullptr;
    QPushButton* cmdCarico_ = nullptr;
    QPushButton* cmdCOPPIA_ = nullptr;
    QPushButton* cmdCAR_SISMICHE_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* cmdSTAMPA_ = nullptr;
    QPushButton* ComEsci_ = nullptr;
};

}  // namespace velto
