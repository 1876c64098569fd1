#pragma once
// The services of one lotto item of a site-safety case: five services, each
// with its surcharges (frmSIC_Maggiorazioni) and, for the two coordinator
// services 4 and 5, its increments (frmSIC_Incrementi), their percentages
// shown beside them. A service's buttons and boxes show only while it is
// ticked.
//
//   auto& servizi = Istanza<frmSIC_Prestazioni>();
//   servizi.StringaPrestazioni("01001");        // in this order: the ticks
//   servizi.StringaMaggiorazioni(surcharges);   // run the services' handling,
//   servizi.StringaIncrementi(increments);      // then the item's flags
//   servizi.Mostra();
//   if (servizi.TipodiUscita() == 0) ...        // closed: the entry ends
//   ... the three reads ...
//   servizi.Scarica(); (and the two sub-windows)
//
// Ticking or unticking a service, by the user or by the write above, runs
// the same handling: unticking clears the service's surcharges and
// increments ("SC2" service 4 keeps only its first increment, "022"; "SC1"
// only its third, "220"). Closing a sub-window changes nothing.
#include "finestra.h"

#include <QString>
#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velto {

class frmSIC_Prestazioni : public Finestra {
    Q_OBJECT
public:
    frmSIC_Prestazioni();

    // The services confirmed by the last O.K. of the run ("1" performed).
    QString StringaPrestazioni() const { return confermata_; }
    // Ticks Check1 to Check5 as characters 1 to 5 say; not kept.
    void StringaPrestazioni(const QString& flag);
    QString StringaMaggiorazioni() const { return maggiorazioni_; }
    void StringaMaggiorazioni(const QString& flag);
    QString StringaIncrementi() const { return incrementi_; }
    void StringaIncrementi(const QString& flag);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    static constexpr int kServizi = 5;
    int Blocco() const;
    void Check_Click(int servizio);
    void cmd_Maggiorazioni_Click(int servizio);
    void cmd_Incrementi_Click(int servizio);
    void Command1_Click();
    // Fills a percentage box from the sub-window's flags.
    void PercentualeMaggiorazioni(int servizio);
    void PercentualeIncrementi(int servizio, const QString& flag);

    QString confermata_;
    QString maggiorazioni_;
    QString incrementi_;
    QGroupBox* Frame1_ = nullptr;
    std::array<QCheckBox*, kServizi> Check_{};
    std::array<QPushButton*, kServizi> cmd_Maggiorazioni_{};
    std::array<QLineEdit*, kServizi> Txt_Maggiorazioni_{};
    std::array<QPushButton*, 2> cmd_Incrementi_{};  // services 4 and 5
    std::array<QLineEdit*, 2> Txt_Incrementi_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
