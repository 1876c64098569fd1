#include "selettore_data.h"

#include <QCalendarWidget>
#include <QLocale>

namespace velto {

SelettoreData::SelettoreData(QDate prima, QDate ultima, QWidget* genitore) : QDateEdit(genitore) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    setLocale(italiano);
    setDisplayFormat("dd/MM/yyyy");
    setCalendarPopup(true);
    calendarWidget()->setLocale(italiano);
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    setDateRange(prima, ultima);
    setDate(ultima);
}

bool SelettoreData::setValore(QDate data) {
    if (!data.isValid() || data < minimumDate() || data > maximumDate())
        return false;
    setDate(data);
    return true;
}

bool SelettoreData::focusNextPrevChild(bool avanti) { return QWidget::focusNextPrevChild(avanti); }

}  // namespace velto
