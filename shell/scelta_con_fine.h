#pragma once
// A window of numbered options that ends a list: a frame of options
// (Option1, Option2, ... or another name pattern), O.K. (Command1), which
// takes the number of the option selected, and a button (Command2) that ends
// the list with "0". Both only hide the window; the caller reads the value
// and unloads it. The geotechnical subclasses and periods and the tariff
// periods of the fee kinds (SceltaTariffa) stand on it.
//
//   class frmXXX_Yyy : public SceltaConFine {
//   public:
//       frmXXX_Yyy() : SceltaConFine(Valore) {}
//       QString Valore;                 // the window's public member
//   protected:
//       void CreaControlli() override {
//           auto* colonna = new QVBoxLayout(this);
//           CreaOpzioni(colonna, "TITOLO", 4);
//           CreaPulsanti(colonna, "FINE ...");
//       }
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
    // What O.K. leaves with no option selected.
    enum class SenzaScelta { ValoreInvariato, Zero };

    // `valore`: the member of the derived window that the buttons set.
    explicit SceltaConFine(QString& valore, SenzaScelta senzaScelta = SenzaScelta::ValoreInvariato)
        : valore_(valore), senzaScelta_(senzaScelta) {}

    // The frame `titolo` with `opzioni` options (at most 5), named by
    // `nome` with their number for %1, added to `colonna`.
    void CreaOpzioni(QVBoxLayout* colonna, const QString& titolo, int opzioni, const QString& nome = "Option%1");
    // O.K. and the button captioned `fine`, added to `colonna`.
    void CreaPulsanti(QVBoxLayout* colonna, const QString& fine);
    // Selects the option whose number the value is, and no other: none when
    // the value is no option's number.
    void SelezionaValore();

    std::array<QRadioButton*, 6> Option_{};  // index = number, 0 unused

private:
    void Command1_Click();
    void Command2_Click();

    QString& valore_;
    SenzaScelta senzaScelta_;
    int opzioni_ = 0;
};

// The tariff period of the fee kinds that ask one period after another, as
// the property Tariffa: the proposal before the window shows, the period
// chosen after it ("0" after the end button or with none ticked).
class SceltaTariffa : public SceltaConFine {
    Q_OBJECT
    Q_PROPERTY(QString Tariffa READ Tariffa WRITE Tariffa)
public:
    QString Tariffa() const { return tariffa_; }
    void Tariffa(const QString& tariffa) { tariffa_ = tariffa; }

protected:
    SceltaTariffa() : SceltaConFine(tariffa_, SenzaScelta::Zero) {}

private:
    QString tariffa_;
};

}  // namespace velto
