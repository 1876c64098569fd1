#include "selettore_data.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <optional>

#include "messaggio.h"

namespace velto {

namespace {

struct Parti {
    int giorno, mese, anno;
};

// Day, month and year of a text with all its digits, dd/MM/yyyy.
std::optional<Parti> PartiIntere(const QString& testo) {
    static const QRegularExpression kIntera("^(\\d{2})/(\\d{2})/(\\d{4})$");
    const QRegularExpressionMatch parti = kIntera.match(testo);
    if (!parti.hasMatch())
        return std::nullopt;
    return Parti{parti.captured(1).toInt(), parti.captured(2).toInt(), parti.captured(3).toInt()};
}

}  // namespace

SelettoreData::SelettoreData(QDate prima, QDate ultima, QWidget* genitore) : QDateEdit(genitore) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    setLocale(italiano);
    setDisplayFormat("dd/MM/yyyy");
    setCalendarPopup(true);
    calendarWidget()->setLocale(italiano);
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    setDateRange(prima, ultima);
    setDate(ultima);
    precedente_ = date();
    // A day picked in the calendar is a day that exists.
    connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { giornoDigitato_ = 0; });
}

bool SelettoreData::setValore(QDate data) {
    if (!data.isValid() || data < minimumDate() || data > maximumDate())
        return false;
    giornoDigitato_ = 0;
    setDate(data);
    precedente_ = data;
    return true;
}

QValidator::State SelettoreData::validate(QString& testo, int& posizione) const {
    const QString digitato = testo;
    const QValidator::State stato = QDateEdit::validate(testo, posizione);
    // Qt takes a day beyond the month's end back to the month's last day
    // (29 typed, then 02 while the year is still 2026): the day typed is
    // kept, to be shown again once the year has it, or refused.
    const std::optional<Parti> prima = PartiIntere(digitato);
    const std::optional<Parti> dopo = PartiIntere(testo);
    if (prima && dopo && prima->giorno != dopo->giorno)
        giornoDigitato_ = prima->giorno;
    return stato;
}

void SelettoreData::stepBy(int passi) {
    if (currentSection() == DaySection)
        giornoDigitato_ = 0;
    QDateEdit::stepBy(passi);
    RiprendiGiorno();
}

void SelettoreData::keyPressEvent(QKeyEvent* evento) {
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && !DataEsistente()) {
        evento->accept();
        return;
    }
    // A day typed anew replaces the one kept.
    if (currentSection() == DaySection && !evento->text().isEmpty() && evento->text().at(0).isDigit())
        giornoDigitato_ = 0;
    QDateEdit::keyPressEvent(evento);
    RiprendiGiorno();
}

void SelettoreData::RiprendiGiorno() {
    const std::optional<Parti> parti = PartiIntere(lineEdit()->text());
    if (giornoDigitato_ == 0 || !parti || parti->giorno == giornoDigitato_)
        return;
    const QDate voluta(parti->anno, parti->mese, giornoDigitato_);
    if (!voluta.isValid() || voluta < minimumDate() || voluta > maximumDate())
        return;
    // The user goes on typing where the caret stood.
    QLineEdit* riga = lineEdit();
    const int inizio = riga->selectionStart();
    const int lunghezza = int(riga->selectedText().size());
    const int cursore = riga->cursorPosition();
    setDate(voluta);
    if (lunghezza > 0)
        riga->setSelection(inizio, lunghezza);
    else
        riga->setCursorPosition(cursore);
}

void SelettoreData::focusInEvent(QFocusEvent* evento) {
    // Back from a message or another window, the user is still in the box.
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason) {
        precedente_ = date();
        giornoDigitato_ = 0;
    }
    QDateEdit::focusInEvent(evento);
    // Qt enters a box from the next control at its year: come back with
    // Shift+Tab, the user types a whole date from the day too.
    if (evento->reason() == Qt::BacktabFocusReason)
        setSelectedSection(DaySection);
}

void SelettoreData::focusOutEvent(QFocusEvent* evento) {
    // Whatever takes the focus, the pop-up calendar and a message too: the
    // date left is a date the user typed.
    DataEsistente();
    QDateEdit::focusOutEvent(evento);
}

bool SelettoreData::DataEsistente() {
    const std::optional<Parti> parti = PartiIntere(lineEdit()->text());
    if (giornoDigitato_ == 0 || !parti || parti->giorno == giornoDigitato_)
        return true;
    const QString digitata = QString("%1/%2/%3")
                                 .arg(giornoDigitato_, 2, 10, QLatin1Char('0'))
                                 .arg(parti->mese, 2, 10, QLatin1Char('0'))
                                 .arg(parti->anno);
    // The previous date first: the message takes the focus, and its own
    // leaving of the box finds nothing to refuse.
    giornoDigitato_ = 0;
    setDate(precedente_);
    Attenzione("DATA NON ACCETTABILE : \nil giorno " + digitata + " non esiste", Icona::Critica);
    return false;
}

bool SelettoreData::focusNextPrevChild(bool avanti) { return QWidget::focusNextPrevChild(avanti); }

}  // namespace velto
