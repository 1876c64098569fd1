#pragma once
// Tab. B services of one row, or of the varied works of a variant report:
// complete, or the partial services a..i, l as letters joined by "+".
//
//   auto& servizi = velto::Istanza<frmPDL_Prestazio>();
//   servizi.Lavori("");                        // or "PERIZIA": partial mode
//                                              // offers only a..f
//   servizi.setWindowTitle(caption);
//   servizi.TipoDiPrestazione("P");
//   servizi.StringaDellePrestazioni("a+b+c");
//   servizi.Mostra();
//   if (servizi.TipodiUscita() == 0) ...       // closed: the entry ends
//   kind = servizi.TipoDiPrestazione();       // "T" or "P"
//   letters = servizi.StringaDellePrestazioni();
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

class frmPDL_Prestazio : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString TipoDiPrestazione READ TipoDiPrestazione WRITE TipoDiPrestazione)
    Q_PROPERTY(QString StringaDellePrestazioni READ StringaDellePrestazioni WRITE StringaDellePrestazioni)
public:
    frmPDL_Prestazio();

    // "T" complete, "P" partial; shown as complete when empty or "T".
    QString TipoDiPrestazione() const { return tipo_; }
    void TipoDiPrestazione(const QString& tipo) { tipo_ = tipo; }
    // Letters of the partial services joined by "+", in the order a..i, l.
    QString StringaDellePrestazioni() const { return stringa_; }
    void StringaDellePrestazioni(const QString& stringa) { stringa_ = stringa; }
    // "PERIZIA": services on varied works; kept until set again.
    void Lavori(const QString& lavori) { lavori_ = lavori; }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    static constexpr int kServizi = 10;

    void Impostazione();
    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Abilita(int indice, bool abilitato);

    QString tipo_;
    QString stringa_;
    QString lavori_;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    std::array<QCheckBox*, kServizi> Check_{};
    std::array<QLabel*, kServizi> Label_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
