#pragma once
// The tariff percentages on screen: the percentage of Tab. A for a period,
// class and category, or of the accessory compensations, for an amount in
// Lire or in Euro. Modal, opened from the menu "UTILITÀ"; its exit button
// unloads it, so every opening starts from the loading state.
#include "finestra.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class Decifield;
class Wholefield;

class frmUTI_PERCENTUAL : public Finestra {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Importo_change();
    void cmbTARIFFA_Click();
    void cmbCLASSE_Click();
    void cmbCATEGORIA_Click();
    void optTABELLAA_Click();
    void optCOMPENSIACCESSORI_Click();
    void optLire_Click();
    void optEuro_Click();
    void ComCalcola_Click();
    void PulisciRisultati();
    void SecondaRiga(bool visibile);
    // "PERCENTUALE DI APPLICAZIONE" on table A, else the compensations' heading.
    void IntestazionePerTipo();
    void ColoreLabel5(const QColor& colore);

    QGroupBox* fraScelta_ = nullptr;
    QRadioButton* optTABELLAA_ = nullptr;
    QRadioButton* optCOMPENSIACCESSORI_ = nullptr;
    QGroupBox* fraValuta_ = nullptr;
    QRadioButton* optLire_ = nullptr;
    QRadioButton* optEuro_ = nullptr;
    QGroupBox* fraImportoL_ = nullptr;
    QGroupBox* fraImportoE_ = nullptr;
    Wholefield* wfImporto_ = nullptr;
    Decifield* dfImporto_ = nullptr;
    QGroupBox* fraTABELLAA_ = nullptr;
    QComboBox* cmbTARIFFA_ = nullptr;
    QComboBox* cmbCLASSE_ = nullptr;
    QComboBox* cmbCATEGORIA_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label7_ = nullptr;
    QGroupBox* fraCOMPENSIACCESSORI_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Label8_ = nullptr;
    QLabel* Label9_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* ComEsci_ = nullptr;
};

}  // namespace velto
