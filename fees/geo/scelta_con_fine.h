#pragma once
// What the subclass and the period windows of the geotechnical entry share:
// a frame of numbered options (Option1, Option2, ...), O.K. (Command1), which
// takes the number of the option selected (none selected: the value stays
// as it was), and a button (Command2) that ends the list with "0". Both only
// hide the window; the caller reads the value and unloads it.
//
//   class frmGEO_Xxx : public SceltaConFine {
//   public:
//       frmGEO_Xxx() : SceltaConFine(Valore) {}
//       QString Valore;                 // the window's public member
//   protected:
//       void CreaControlli() override { ... CreaScelta(colonna, "TITOLO", 4, "FINE ..."); }
//       void AlCaricamento() override { SelezionaValore(); }
//   };
#include "finestra.h"

#include <QString>
#include <array>

class QRadioButton;
class QVBoxLayout;

namespace velto {

class SceltaConFine : public Finestra {
protected:
    // `valore`: the member of the derived window that the buttons set.
    explicit SceltaConFine(QString& valore) : valore_(valore) {}

    // The frame `titolo` with `opzioni` options (at most 5) and the two
    // buttons, the second captioned `fine`, added to `colonna`.
    void CreaScelta(QVBoxLayout* colonna, const QString& titolo, int opzioni, const QString& fine);
    // Selects the option whose number the value is.
    void SelezionaValore();

    std::array<QRadioButton*, 6> Option_{};  // index = number, 0 unused

private:
    void Command1_Click();
    void Command2_Click();

    QString& valore_;
    int opzioni_ = 0;
};

}  // namespace velto
