#pragma once
// The stone balcony check window "VERIFICA STABILITÀ BALCONE in PIETRA": the
// user picks the kind (plain slab, slab on stone corbels, slab on NP beams),
// types the geometry and the loads, picks the stones' allowable stresses and
// the seismic zone; "CALCOLA" tests the geometry, asks the overturning
// questions, shows the seven stresses, the verdict (a yellow scheme and a
// note when the balcony is not safe) and the scheme of the kind again; any
// change of a box, a list, an option or the seismic dialog's choice takes
// them away until the next "CALCOLA". Nothing is written; ComEsci and the
// close key unload the window.
//
//   Istanza<frmVER_BALCONE>().Mostra();
#include <array>

#include "finestra.h"
#include "risultati_legati.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {

class Decifield;
class Lavagna;
struct DatiBalcone;

class frmVER_BALCONE : public Finestra {
    Q_OBJECT
public:
    int TipoBalcone = 2;

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void CreaGeometrie(QWidget* riquadri);
    QWidget* CreaCarichi();
    QWidget* CreaMateriali();
    QWidget* CreaRisultati();
    void optTipo_Click(int indice);
    void optZona_Click(int indice);
    void cmdCAR_SISMICHE_Click();
    void cdbMateriali_Click(int indice);
    void ComCalcola_Click();
    bool CaselleAccettabili() const;
    DatiBalcone Dati();
    // s of the seismic dialog in a seismic zone, else 0.
    double RiduzioneSismica();
    void Disegna();

    std::array<QWidget*, 4> FrameGeometria_{};  // 1 to 3
    std::array<Decifield*, 6> dfGeo1_{};        // 1 to 5
    std::array<Decifield*, 10> dfGeo2_{};       // 1 to 9
    std::array<Decifield*, 7> dfGeo3_{};        // 1 to 6
    QComboBox* cmbPutrella_ = nullptr;
    std::array<Decifield*, 5> dfCarichi_{};  // 1 to 4
    QLabel* CaricoMensole_ = nullptr;
    std::array<Decifield*, 3> dfMaterialiS_{};  // 1 to 2
    std::array<Decifield*, 3> dfMaterialiT_{};
    std::array<QPushButton*, 3> cdbMateriali_{};
    QLabel* PietraMensole_ = nullptr;
    QLabel* TipoDiAcciaio_ = nullptr;
    QComboBox* cmbTipoDiFerro_ = nullptr;
    std::array<QRadioButton*, 3> optZona_{};  // 1 to 2
    QPushButton* cmdCAR_SISMICHE_ = nullptr;
    std::array<QRadioButton*, 4> optTipo_{};  // 1 to 3
    std::array<Decifield*, 8> dfOUT_{};       // 1 to 7
    QLabel* RisultatoMensole_ = nullptr;
    QLabel* RisultatoAcciaio_ = nullptr;
    QLabel* Label_NOTA_ = nullptr;
    Lavagna* Lavagna_ = nullptr;
    RisultatiLegati risultati_;
};

}  // namespace velto
