#pragma once
// The data of a condition-survey case: the five quantities, the increase for
// road frontages being widened and the month of the service (the day does
// not count). O.K. only hides the window, so that the caller can read it;
// the caller unloads it. A box holding a value it refuses keeps O.K. from
// closing the window.
//
//   auto& dati = velto::Istanza<velto::frmSTC_Dati>();
//   dati.wholefield(1).setValore(surface);     // 1 to 5, as in the case file
//   dati.DTPicker1().setValore(QDate(year, month, 1));
//   dati.Maggiorazione(increase);              // Check1 ticked for 0.25
//   dati.Mostra();
//   if (dati.TipodiUscita() == 0) ...          // closed: the entry ends
//   surface = dati.wholefield(1).Valore(); ... dati.Maggiorazione() ...
//   dati.Scarica();
#include <QDate>
#include <array>

#include "finestra.h"

class QCheckBox;
class QPushButton;

namespace velto {

class SelettoreData;
class Wholefield;

class frmSTC_Dati : public Finestra {
    Q_OBJECT
public:
    static constexpr int Quantita = 5;
    // The dates the picker offers: 1 January 1993 to 31 March 2001.
    static QDate PrimaData() { return {1993, 1, 1}; }
    static QDate UltimaData() { return {2001, 3, 31}; }

    // The increase: 0.25 when it applies, else 0. Stored by O.K. from Check1,
    // which shows it ticked at the next display exactly when it is 0.25.
    double Maggiorazione() const { return maggiorazione_; }
    void Maggiorazione(double maggiorazione) { maggiorazione_ = maggiorazione; }

    // Controls the caller sets and reads (the window loads when needed):
    // the quantity boxes 1 to 5 (surface, parcels, map lots, dwellings and
    // offices, agricultural buildings), at most 2,147,483,647 each.
    Wholefield& wholefield(int n) { return Controllo(wholefield_.at(n - 1)); }
    SelettoreData& DTPicker1() { return Controllo(DTPicker1_); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void Command1_Click();

    double maggiorazione_ = 0;
    std::array<Wholefield*, Quantita> wholefield_{};
    QCheckBox* Check1_ = nullptr;
    SelettoreData* DTPicker1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
