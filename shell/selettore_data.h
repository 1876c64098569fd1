#pragma once
// The date picker of the windows: a date box with its calendar pop-up that
// keeps to a first and a last date. The date shows as dd/MM/yyyy and the
// calendar speaks Italian, whatever the process locale. Neither the user
// nor the program can leave it outside its dates: a typed date beyond them
// goes back to the previous one, and setValore refuses one instead of moving
// it to the nearer end, so that a caller never shows a date silently changed.
// A date typed whole is read whole: 29022008 is 29/02/2008, though the year
// shown while the month is typed may have no 29 February (the box shows the
// month's last day until the year is typed). A typed date that does not
// exist (31/04) is refused with a message as the box is left or Enter is
// pressed, and the box goes back to the date it held when the user entered
// it.
//
//   auto* data = new SelettoreData(QDate(1993, 1, 1), QDate(2001, 3, 31), this);
//   data->setObjectName("DTPicker1");
//   if (!data->setValore(salvata)) ...          // outside: tell the user
//   ... data->Valore().month() ...
#include <QDate>
#include <QDateEdit>

namespace velto {

class SelettoreData : public QDateEdit {
    Q_OBJECT
public:
    // Starts on the last date.
    SelettoreData(QDate prima, QDate ultima, QWidget* genitore = nullptr);

    QDate Valore() const { return date(); }
    // Shows `data`; false, and the value unchanged, for a date outside the
    // first and the last date or not valid.
    bool setValore(QDate data);
    QDate PrimaData() const { return minimumDate(); }
    QDate UltimaData() const { return maximumDate(); }

    QValidator::State validate(QString& testo, int& posizione) const override;
    void stepBy(int passi) override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    // Tab leaves the box, as it leaves every other one: the day, the month
    // and the year are typed in a row (the box goes on by itself) or reached
    // with the arrows.
    bool focusNextPrevChild(bool avanti) override;

private:
    // The day typed, once the month and year shown have it.
    void RiprendiGiorno();
    // False when the day typed does not exist in the month and year shown:
    // the box takes back its previous date and says why.
    bool DataEsistente();

    QDate precedente_;  // the date held as the user entered the box
    // The day the user typed, which Qt showed as the month's last day; 0
    // when the day shown is the day typed.
    mutable int giornoDigitato_ = 0;
};

}  // namespace velto
