#pragma once
// The surcharges of one site-safety service: "SC2" ten boxes of 5 % each,
// "SC1" five boxes of 10, 10, 5, 5, 20 %. Only the services window uses it.
//
//   auto& maggiorazioni = Istanza<frmSIC_Maggiorazioni>();
//   maggiorazioni.StringaMaggiorazioni("0100000000");   // ticks the boxes
//   maggiorazioni.Mostra();
//   if (maggiorazioni.TipodiUscita() != 0) {           // not closed
//       percent = maggiorazioni.Percentuale();         // "5%"
//       flags = maggiorazioni.StringaMaggiorazioni();  // as confirmed
//   }
//
// The confirmed flags outlive unloading: empty until the first O.K. of the
// run. The percentage is recomputed from the boxes at every read.
#include "finestra.h"

#include <QString>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace velto {

class frmSIC_Maggiorazioni : public Finestra {
    Q_OBJECT
public:
    frmSIC_Maggiorazioni();

    // Ticks Check1 to Check5 (and, for "SC2", Check6 to Check10) as
    // characters 1 to 10 of `flag` say ("1" ticked); the text is not kept.
    void StringaMaggiorazioni(const QString& flag);
    QString StringaMaggiorazioni() const { return confermata_; }
    QString Percentuale();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    static constexpr int kCaselle = 10;
    int Caselle() const;
    void Command1_Click();

    QString confermata_;
    QGroupBox* Frame1_ = nullptr;
    std::array<QCheckBox*, kCaselle> Check_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
