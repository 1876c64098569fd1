#pragma once
// The date picker of the windows: a date box with its calendar pop-up that
// keeps to a first and a last date. The date shows as dd/MM/yyyy and the
// calendar speaks Italian, whatever the process locale. Neither the user
// nor the program can leave it outside its dates: a typed date beyond them
// goes back to the previous one, and setValore refuses one instead of moving
// it to the nearer end, so that a caller never shows a date silently changed.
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

protected:
    // Tab leaves the box, as it leaves every other one: the day, the month
    // and the year are typed in a row (the box goes on by itself) or reached
    // with the arrows.
    bool focusNextPrevChild(bool avanti) override;
};

}  // namespace velto
