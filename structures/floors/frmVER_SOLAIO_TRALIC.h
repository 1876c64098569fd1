#pragma once
// The lattice floor window: one span of ribs of lattice joists and clay
// blocks under a cast slab. While the user edits, the window keeps the
// allowable stresses and the self-weight in step with the lists and warns of
// a storey's floor too thin for its span; CALCOLA runs the design, writes
// its results into the locked boxes of the four result panels, marks every
// stress over its allowable value as the steel-beam windows do and shows the
// bar layout it chose. The five view options switch the lower half between
// the input scheme, the actions, the stresses, the bar table and the bar
// layout. STAMPA designs again and writes the completed floor to
// OUT_SOLAIOT.DOC (the first floor of an opening replaces it), then opens it.
// Any change of a box, a list or an option of the data takes the results,
// their marks and the bar layout away until the next design. The exit button
// and the close box always unload the window.
//
//   Istanza<frmVER_SOLAIO_TRALIC>().Mostra();
#include <array>
#include <optional>
#include <string>
#include <tuple>

#include "finestra.h"
#include "nervatura.h"
#include "risultati_legati.h"
#include "solaio_traliccio.h"
#include "stampa_apertura.h"
#include "stampa_solaio_traliccio.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {
class Decifield;
class Lavagna;

class frmVER_SOLAIO_TRALIC : public Finestra {
    Q_OBJECT
public:
    frmVER_SOLAIO_TRALIC();

    // Floors written to the report since the window was loaded.
    int NumeroSolaio() const { return stampa_.Numero(); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void CreaDati();
    void CreaRisultati();
    void CreaEventi();

    void ComCalcola_Click();
    void comSTAMPA_Click();
    void cmdCALCOLAPERMANENTE_Click();
    void cmdCalc_Acc_Click();
    void dfLuce_GotFocus();
    void dfLuce_Validate(bool& annulla);
    void cmbSolettina_LostFocus();
    void cmbTavellone_LostFocus();
    void cmbTipoDiCls_LostFocus();
    void cmbFERRI_LostFocus(int indice);

    void VisualizzaRisultati(int indice);
    // Selects view 0; its click runs only when it was not selected.
    void SelezionaVista0();
    // The focus given by code to view option `indice`, which selects it.
    void FocusVista(int indice);
    void AggiornaTensioniCls();
    void AggiornaTensioniAcciaio();
    void CalcolaPesoProprio();
    // The self-weight again when the slab, the block or the rib is not the
    // one it was computed for: a list the focus merely passes through keeps
    // a self-weight the user typed.
    void PesoProprioSeCambiato();
    bool AltezzaInsufficiente() const;
    Nervatura Schema() const;
    // The first bar box whose text is none of its list's items.
    QComboBox* FerroFuoriElenco() const;
    // The span is not 0 and every box holds a value it takes; else the
    // refusal is shown.
    bool Progettabile();
    // The design as the window holds it; false after a refusal was shown.
    bool CalcolaSolaioTraliccio();
    // The report's record of what the window shows after a completed design.
    SolaioTraliccioStampato Stampato() const;

    StampaApertura stampa_;
    double LuceMemorizzata_ = 0;
    // The slab, the block and the rib of the self-weight shown.
    std::tuple<std::string, std::string, Nervatura> pesoProprioDa_;
    // The last completed design: the bar layout draws it.
    std::optional<EsitoSolaioTraliccio> progetto_;
    RisultatiLegati risultati_;

    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QComboBox* cmbTipoDiCls_ = nullptr;
    QComboBox* cmbTipoDiFerro_ = nullptr;
    QComboBox* cmbTavellone_ = nullptr;
    Decifield* dfLuce_ = nullptr;
    QComboBox* cmbSolettina_ = nullptr;
    std::array<QRadioButton*, 3> optSchema_{};      // 1, 2
    std::array<QRadioButton*, 5> optVisualizza_{};  // 0 to 4
    std::array<Decifield*, 4> dfCR_{};              // 1 to 3
    std::array<QLabel*, 4> lblFR_04_{};             // 1 to 3
    QPushButton* cmdCALCOLAPERMANENTE_ = nullptr;
    QPushButton* cmdCalc_Acc_ = nullptr;
    QComboBox* cmbCCM_SIN_ = nullptr;
    QComboBox* cmbCCM_MEZ_ = nullptr;
    QComboBox* cmbCCM_DEX_ = nullptr;
    std::array<QComboBox*, 6> cmbFERRI_{};  // 1 to 5
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* comSTAMPA_ = nullptr;
    QPushButton* ComEsci_ = nullptr;
    std::array<QGroupBox*, 4> frmRISULTATI_{};  // 0 to 3
    Lavagna* Lavagna_ = nullptr;
    std::array<Decifield*, 25> dfRisultati_{};  // 1 to 24
    std::array<QLabel*, 25> lblFR_06_{};        // 1 to 24
    std::array<Decifield*, 12> dfVAmmessi_{};   // 1 to 11
    // 0 to 10: the red " >" of a stress over dfVAmmessi(1) to (11).
    std::array<QLabel*, 11> lblAttenzione_{};
    std::array<Decifield*, 8> dfLunghezze_{};  // 1 to 7
};

}  // namespace velto
