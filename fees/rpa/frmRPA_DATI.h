#pragma once
// The data window of the topographic-survey fee: two pages on one place,
// the plano-altimetric survey (hectares by scale with the surcharges a to f)
// and the profiles, cross sections and GPS benchmarks, one shown at a time
// by the options of Frame5. No close box: "&FINE INPUT DATI" is the way out
// (Esc, or a close forced by the window manager, ends the entry as a close
// box would). The window computes nothing; it keeps the inputs consistent:
//   1. hectares left at 0 clear the slope and the five checks of their row;
//   2. a slope left on a row of 0 hectares: warning, the slope goes back to 0;
//   3. a check ticked on a row of 0 hectares: warning, the check is cleared
//      and the focus goes to the row's hectares;
//   4. a width left at 0 clears its count of sections;
//   5. a count left without its width: warning, the count goes back to 0.
// While the window is not shown (the entry presets it) the rules give no
// warning and move no focus; ApplicaRegole then clears, silently, what a
// hand-edited case holds against them.
//
//   auto& dati = velto::Istanza<velto::frmRPA_DATI>();
//   dati.Ettari(2).setValore(10);          // hectares before their surcharges
//   dati.Spunta(0, 2).setChecked(true);    // b of 1:1.000
//   dati.ApplicaRegole();
//   dati.Mostra();
//   if (dati.TipodiUscita() == 0) ...      // closed: the entry ends
//   ... read the controls back, then dati.Scarica();
#include <array>

#include "caso_rpa.h"
#include "finestra.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace velto {

class Decifield;
class Wholefield;

class frmRPA_DATI : public Finestra {
    Q_OBJECT
public:
    explicit frmRPA_DATI(QWidget* genitore = nullptr);

    // The controls (the window loads when needed). Spunta(k, i) is the check
    // of surcharge b (k = 0) to f (k = 4) of scale row i.
    Decifield& Ettari(int i);
    Decifield& Pendenza(int i);
    QCheckBox& Spunta(int k, int i);
    Decifield& Km(int k);
    Decifield& Larghezza(int j);
    Wholefield& NumeroSezioni(int j);
    Wholefield& wfCapisaldi();

    // Rules 1 and 4 on every row, silently.
    void ApplicaRegole();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    QGroupBox* Rilievi();
    QGroupBox* Griglia();
    QGroupBox* Legenda();
    QGroupBox* Altri();
    QGroupBox* Capisaldi();
    QGroupBox* Profili();
    QGroupBox* Sezioni();
    QGroupBox* Sequenza();

    void cmdESCI_Click();

    void dfETTARI_Validate(int i);
    void dfMAGG_A_Validate(int i);
    void chkMAGG_Click(int i, QCheckBox* casella);
    void dfLarghezza_Validate(int j);
    void wfNum_sez_Validate(int j);
    void AvvisoEstensioneNulla();
    void AvvisoLarghezzaMancante();

    std::array<Decifield*, ScaleRPA> dfETTARI_{};
    std::array<Decifield*, ScaleRPA> dfMAGG_A_{};
    std::array<std::array<QCheckBox*, ScaleRPA>, 5> chkMAGG_{};  // b to f
    std::array<Decifield*, ProfiliRPA> dfKM_{};
    std::array<Decifield*, GruppiSezioniRPA> dfLarghezza_{};
    std::array<Wholefield*, GruppiSezioniRPA> wfNum_sez_{};
    Wholefield* wfCapisaldi_ = nullptr;
    std::array<QRadioButton*, 2> opzioni_{};
    QStackedLayout* pagine_ = nullptr;
    QPushButton* cmdESCI_ = nullptr;
};

}  // namespace velto
