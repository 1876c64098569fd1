#pragma once
// General data of a price-update case: how the prices were updated, whether
// the author of the design made the update, the tariff period of the
// service; its menu "Avvertenza" says when the art. 23-b increase is due.
//
//   auto& datig = Istanza<frmAGP_Datig>();
//   datig.TipoDiAggiornamento(...);          // in this order, from the case
//   datig.EsecutoreDellAggiornamento(...);
//   datig.PeriodoTariffario(...);
//   datig.Mostra();
//   if (datig.TipodiUscita() == 0) return;   // closed: the entry ends
//   ... datig.TipoDiAggiornamento(), datig.EsecutoreDellAggiornamento(),
//       datig.PeriodoTariffario() ...
//   datig.Scarica();
//
// The window asks whether the author of the design made the update, while
// EsecutoreDellAggiornamento holds whether the increase is due: the answer
// "SÌ" stores "NO" and "NO" stores "SI". Saved cases rely on that meaning.
#include "finestra.h"

#include <QString>
#include <array>

class QPushButton;
class QRadioButton;

namespace velto {

class frmAGP_Datig : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString TipoDiAggiornamento READ TipoDiAggiornamento WRITE TipoDiAggiornamento)
    Q_PROPERTY(QString EsecutoreDellAggiornamento READ EsecutoreDellAggiornamento WRITE EsecutoreDellAggiornamento)
    Q_PROPERTY(QString PeriodoTariffario READ PeriodoTariffario WRITE PeriodoTariffario)
public:
    // Values stored by the last O.K. of the run (empty before the first).
    QString TipoDiAggiornamento() const { return tipo_; }              // "SEMPLICE AGGIORNAMENTO", "NUOVE ANALISI"
    QString EsecutoreDellAggiornamento() const { return esecutore_; }  // "SI": the increase is due
    QString PeriodoTariffario() const { return periodo_; }             // "3", "4", "5"

    // Select the options only; what the reads return changes at O.K.
    // "SEMPLICE AGGIORNAMENTO" selects Option1, anything else Option2.
    void TipoDiAggiornamento(const QString& tipo);
    // "SI" selects Option4 ("NO": not the author), anything else Option3.
    void EsecutoreDellAggiornamento(const QString& esecutore);
    // "3" and "4" select their decree; any other period the 1987 one, which
    // is what O.K. stores when neither of the others is selected.
    void PeriodoTariffario(const QString& periodo);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Avvertenze_Click();
    void Command1_Click();

    QString tipo_;
    QString esecutore_;
    QString periodo_;

    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QRadioButton* Option3_ = nullptr;
    QRadioButton* Option4_ = nullptr;
    std::array<QRadioButton*, 3> Decreti_{};  // periods 3, 4, 5
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
