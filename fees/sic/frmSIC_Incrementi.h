#pragma once
// The increments of a coordinator service (4 or 5) of a site-safety case:
// three boxes of 15, 25 and 15 %. A flag "2" marks an increment the service
// does not offer: its box holds that third state and is hidden when the
// window loads and whenever it is shown, so it passes O.K. unchanged; the
// user only ticks and unticks the boxes shown. Only the services window
// uses it.
//
//   auto& incrementi = Istanza<frmSIC_Incrementi>();
//   incrementi.StringaIncrementi("122");       // box 1 ticked, 2 and 3 hidden
//   incrementi.Mostra();
//   if (incrementi.TipodiUscita() != 0) {      // not closed
//       percent = incrementi.Percentuale();    // "15%"
//       flags = incrementi.StringaIncrementi();
//   }
//
// The confirmed flags outlive unloading: empty until the first O.K. of the
// run. The percentage is recomputed from the boxes at every read.
#include "finestra.h"

#include <QString>
#include <array>

class QCheckBox;
class QPushButton;

namespace velto {

class frmSIC_Incrementi : public Finestra {
    Q_OBJECT
public:
    frmSIC_Incrementi();

    // Boxes 1 to 3 take characters 1 to 3: "0", "1" or "2"; the text is not kept.
    void StringaIncrementi(const QString& flag);
    QString StringaIncrementi() const { return confermata_; }
    QString Percentuale();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void MostraApplicabili();
    void Command1_Click();

    QString confermata_;
    std::array<QCheckBox*, 3> Check_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
