#pragma once
// The geotechnical services of a row: complete, or the partial services a..f
// (a to d design, e and f works direction) as letters joined by "+".
//
//   auto& servizi = velto::Istanza<velto::frmGEO_Prestazio>();
//   servizi.TipoDiPrestazione = "P";
//   servizi.StringaDellePrestazioni = "b+e";
//   servizi.Mostra();
//   if (servizi.TipodiUscita() == 0) ...       // closed: the entry ends
//   kind = servizi.TipoDiPrestazione;          // "T" or "P"
//   letters = servizi.StringaDellePrestazioni; // "" for "T"
//   servizi.Scarica();
#include "finestra.h"

#include <QString>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {

class frmGEO_Prestazio : public Finestra {
    Q_OBJECT
public:
    // Plain stored values, shown once per display (a return from another
    // program keeps the ticks not yet confirmed) and set by O.K.
    QString TipoDiPrestazione;        // "T" complete, anything else partial
    QString StringaDellePrestazioni;  // letters a..f joined by "+"

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    static constexpr int kServizi = 6;

    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Abilita(bool abilitati);

    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    std::array<QCheckBox*, kServizi> Check_{};
    std::array<QLabel*, kServizi> Label_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
