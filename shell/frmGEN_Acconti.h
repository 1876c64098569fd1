#pragma once
// Advances received and the reduction agreed with the client: the last step
// of every fee kind's input, after its input file has been written
// (ConcludiInserimento shows it). O.K. stores the four values in the shared
// state (Acconti, PercRiduzione, TipoRiduzione, BaseRiduzione) and appends
// them to the case input file `Gen.FileDati` as its last record.
//
// Closing it from the close box or with Esc keeps the values it was preset
// with and still appends them, so an input file always ends with its record.
#include "caselle_importo.h"
#include "finestra.h"

#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {
class EmblemaEuro;
struct RecordAcconti;

class frmGEN_Acconti : public Finestra {
    Q_OBJECT
public:
    // Presets, written after the window has loaded (each write loads it when needed).
    void Acconto(double acconto);  // the advances box of the currency mode
    void PercDiRiduzione(double percentuale);
    void TipoDiRiduzione(const QString& tipo);  // "CONCORDATA" agreed, anything else legal
    void TipoDiApplicazione(int applicazione);  // 1 fees and compensations, 2 fees, 3 compensations

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    bool AllaChiusuraDallUtente() override;

private:
    void OK_Click();
    // Appends the record and, once it is on disk, makes it the case's.
    bool Registra(const RecordAcconti& record);

    // The values the caller preset, kept for a close from the close box.
    double acconto_ = 0;
    double percDiRiduzione_ = 0;
    QString tipoDiRiduzione_;
    int tipoDiApplicazione_ = 1;

    CaselleImporto acconti_;  // wfAccontiRicevuti and dfAccontiRicevuti
    QLabel* lblValuta_ = nullptr;
    QRadioButton* optRiduzione1_ = nullptr;
    QRadioButton* optRiduzione2_ = nullptr;
    Decifield* dfPercentualeRiduzione_ = nullptr;
    std::array<QRadioButton*, 3> optApplicazione_{};
    EmblemaEuro* emblema_ = nullptr;
    QPushButton* OK_ = nullptr;
};

}  // namespace velto
