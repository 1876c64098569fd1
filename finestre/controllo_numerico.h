#pragma once
// What the decimal and the integer controls share: the value and its limits,
// the change cycle started on every change of the text (the control's own
// rewrites raise `change` but start no second cycle), the caret put back after
// the rewrite, the arrow and Delete keys, the tests on leaving the box and
// their messages (a value out of range is told the limit it passed), the
// thousands dots and the saved properties.
#include "controllo_base.h"

#include <vector>

namespace velto {

class ControlloNumerico : public ControlloBase {
    Q_OBJECT
    Q_PROPERTY(double Valore READ Valore WRITE setValore)
    Q_PROPERTY(double ValoreMin READ ValoreMin WRITE setValoreMin)
    Q_PROPERTY(double ValoreMax READ ValoreMax WRITE setValoreMax)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)

public:
    enum NonAccetabili { TroppoPiccolo = 1, TroppoGrande = 2, NonNumerico = 3, Negativo = 4 };
    Q_ENUM(NonAccetabili)

    double Valore() const { return valore_; }
    // Sets the text to the shortest text of `valore`; the change cycle parses
    // and formats it. No range test.
    void setValore(double valore);
    double ValoreMin() const { return valoreMin_; }
    void setValoreMin(double valore);  // refused above ValoreMax
    // A minimum set by another control: a value too small is told `origine`,
    // what sets it as the user sees it ("L'ALTEZZA DELLA PUTRELLA NP 140").
    // A plain setValoreMin forgets it.
    void setValoreMinDa(double valore, const QString& origine);
    double ValoreMax() const { return valoreMax_; }
    void setValoreMax(double valore);  // refused below ValoreMin
    // A maximum that is the value of another box: a value too large names
    // that box by `didascalia`, its caption as the user sees it. A plain
    // setValoreMax forgets it.
    void setValoreMaxDa(double valore, const QString& didascalia);
    // 0 stands for "none" in this box: it is accepted below ValoreMin, and
    // any other value below is refused.
    void setZeroAmmesso(bool ammesso) { zeroAmmesso_ = ammesso; }
    bool Locked() const;
    void setLocked(bool locked);

    // Thousands dots before the first comma ("1234567,891" gives
    // "1.234.567,891"). Every character counts as a digit. Without a comma
    // the caller's variable keeps only the leftmost group ("1" of "1234567").
    Q_INVOKABLE QString PUNTEGGIA(QString& Stringa) const;

    bool Accettabile() const override;
    void RiprendiAccettato() override;
    // A window's O.K. that will not take a value the box itself takes (a
    // count the window needs above 0) says why as the box says its own
    // refusals: `testo` under their title, then the focus in the box.
    void SegnalaRifiutoFinestra(const QString& testo);

    // Value, limits and Locked. Loading sets the fields without the tests of
    // the property writes, then shows the value.
    BorsaProprieta SalvaProprieta() const override;
    void CaricaProprieta(const BorsaProprieta& borsa) override;

signals:
    // Raised at the start of every change of the text, before it is parsed,
    // and again for the control's own rewrite when that alters the text.
    void change();

protected:
    // The last editing action, which decides where the caret goes after the
    // rewrite ("BACK", "INSERIMENTO", "CANCELLA", "CANCELLA SELEZIONE", none).
    enum class Azione { Nessuna, Back, Inserimento, Cancella, CancellaSelezione };

    // `valoreMin`: the minimum of a new control, also its saved default.
    ControlloNumerico(const Aspetto& aspetto, double valoreMin, QWidget* parent);

    // The change cycle after `change` has been raised.
    virtual void Ciclo() = 0;
    // Text of key message `codice`, and of value message 5.
    virtual QString TestoTasto(int codice) const = 0;
    virtual QString TestoTroppeCifre() const = 0;
    // The decimals the box takes (0 in a whole-number box): a limit is named
    // with no more.
    virtual int CifreAmmesse() const = 0;

    void TastoGiu(int tasto) override;
    bool Modifica(QKeySequence::StandardKey chiave) override;
    bool VerificaUscita() override;

    void SegnalaValoreNonAccettabile(int codice);
    void SegnalaTastoNonAmmesso(int codice);

    // Text of `numero` with thousands dots, the sign kept in front.
    QString ConPunti(double numero) const;
    // A rewrite of the control: raises `change` when it alters the text.
    void ImpostaTesto(const QString& testo);
    // CaratteriADestra = characters right of the selection, before an edit.
    void RicordaDestra();
    // Backspace and the digits, which both filters let through with the
    // action they record. False for any other character.
    bool CifraOBack(QChar carattere);
    // A "-" typed: 0 when it goes in (the value becomes negative), else the
    // key message: 2 away from the start, 3 on a value already negative.
    int Meno();
    // The end of every cycle that parses: the text rewritten by `testo` and
    // the caret put back by the last action.
    void Riscrivi(const QString& testo);
    // After loading: the text of Valore, formatted by one cycle.
    void MostraValore();

    double valore_ = 0;
    const double minimoPredefinito_;
    double valoreMin_;
    double valoreMax_ = 1e12;
    double valorePrecedente_ = 0;
    int posizioneCursore_ = 0;
    int caratteriADestra_ = 0;
    bool segnoNegativo_ = false;
    Azione ultimaAzione_ = Azione::Nessuna;

private:
    void txtBase_Change();
    // Undo and redo: the text before the last edit of the user comes back
    // through the change cycle. The control's own rewrites empty the text
    // box's history, so the control keeps its own.
    void Storia(std::vector<QString>& da, std::vector<QString>& verso);
    // The value of a text the window wrote, when the box would accept it.
    void RicordaSeAccettabile();
    bool SottoIlMinimo(double valore) const { return valore < valoreMin_ && !(zeroAmmesso_ && valore == 0); }
    // The line under "Troppo piccolo !" or "Troppo grande !" that names the limit.
    QString LimiteSuperato(int codice) const;
    // `limite` in the box's number form, cut to its decimals toward the
    // values it accepts: the nearest value the user can type.
    QString TestoLimite(double limite, bool massimo) const;
    bool inCiclo_ = false;
    double valoreAccettato_ = 0;
    bool scritturaFinestra_ = false;  // a write of the window: the history starts again
    bool dallaStoria_ = false;
    QString testoMostrato_;   // the text at the end of the last cycle
    QString origineMinimo_;   // what sets the minimum
    QString origineMassimo_;  // the caption of the box the maximum comes from
    bool zeroAmmesso_ = false;
    std::vector<QString> annullabili_, ripristinabili_;
};

}  // namespace velto
