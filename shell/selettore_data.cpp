#include "selettore_data.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>

#include "messaggio.h"

namespace velto {

namespace {

const QString kFormato = "dd/MM/yyyy";
constexpr QChar kVuoto = u'_';  // a digit not typed yet

QString Testo(QDate data) { return data.toString(kFormato); }

// Another window (a message box, another program) or a menu takes the
// keyboard for a while: the box is not left.
bool SoloFinestra(Qt::FocusReason motivo) {
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
}

}  // namespace

SelettoreData::SelettoreData(QDate prima, QDate ultima, QWidget* genitore) : QDateEdit(genitore) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    setLocale(italiano);
    setDisplayFormat(kFormato);
    setCalendarPopup(true);
    calendarWidget()->setLocale(italiano);
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    setDateRange(prima, ultima);
    setDate(ultima);
    // Qt reads the text a part at a time as it changes, fitting each part to
    // the others shown (31 typed over February is the 29th): the text is the
    // user's until it is read whole.
    QLineEdit* riga = lineEdit();
    disconnect(riga, &QLineEdit::textChanged, this, nullptr);
    disconnect(riga, &QLineEdit::cursorPositionChanged, this, nullptr);
    connect(riga, &QLineEdit::cursorPositionChanged, this, [this] { updateMicroFocus(); });
    riga->setValidator(nullptr);
    riga->setInputMask(QString("99/99/9999;") + kVuoto);
    MostraData();
    riga->installEventFilter(this);
}

bool SelettoreData::setValore(QDate data) {
    if (!data.isValid() || data < minimumDate() || data > maximumDate())
        return false;
    setDate(data);
    MostraData();
    return true;
}

void SelettoreData::MostraData() { lineEdit()->setText(Testo(date())); }

QString SelettoreData::LeggiTesto() {
    const QString testo = lineEdit()->displayText();
    // A box taken away under the focus keeps its date: the text goes with it.
    if (testo == Testo(date()) || !isVisible() || !isEnabled()) {
        MostraData();
        return {};
    }
    static const QRegularExpression kIntera("^(\\d{2})/(\\d{2})/(\\d{4})$");
    static const QRegularExpression kCifra("\\d");
    const QRegularExpressionMatch parti = kIntera.match(testo);
    QString rifiuto;
    if (!parti.hasMatch()) {
        // Emptied and left: nothing typed, the date stays.
        if (testo.contains(kCifra))
            rifiuto = "DATA NON ACCETTABILE : \nla data " + testo + " è incompleta (si scrive gg/mm/aaaa)";
    } else {
        const QDate digitata(parti.captured(3).toInt(), parti.captured(2).toInt(), parti.captured(1).toInt());
        if (!digitata.isValid()) {
            rifiuto = "DATA NON ACCETTABILE : \nil giorno " + testo + " non esiste";
        } else if (digitata < minimumDate() || digitata > maximumDate()) {
            rifiuto = "DATA NON ACCETTABILE : \nil giorno " + testo + " è fuori dalle date ammesse (dal " +
                      Testo(minimumDate()) + " al " + Testo(maximumDate()) + ")";
        } else {
            setDate(digitata);
            return {};
        }
    }
    MostraData();
    return rifiuto;
}

bool SelettoreData::Conferma() {
    const QString rifiuto = LeggiTesto();
    if (rifiuto.isEmpty())
        return true;
    Rifiuta(rifiuto);
    return false;
}

void SelettoreData::Rifiuta(const QString& messaggio) {
    Attenzione(messaggio, Icona::Critica);
    setFocus(Qt::OtherFocusReason);
    lineEdit()->selectAll();
}

SelettoreData::Parte SelettoreData::ParteAlCursore() const {
    const QLineEdit* riga = lineEdit();
    const int posizione = riga->hasSelectedText() ? riga->selectionStart() : riga->cursorPosition();
    return posizione <= 2 ? Parte::Giorno : posizione <= 5 ? Parte::Mese : Parte::Anno;
}

SelettoreData::Parte SelettoreData::ParteInCorso() const {
    const QLineEdit* riga = lineEdit();
    if (riga->hasSelectedText())
        return ParteAlCursore();
    // A part typed whole leaves the caret past its slash, on the next part:
    // the user is still at the part typed.
    const int posizione = riga->cursorPosition();
    return posizione <= 3 ? Parte::Giorno : posizione <= 6 ? Parte::Mese : Parte::Anno;
}

bool SelettoreData::ChiudiCifraSola() {
    QLineEdit* riga = lineEdit();
    const int cursore = riga->cursorPosition();
    const QString testo = riga->displayText();
    if (riga->hasSelectedText() || (cursore != 1 && cursore != 4) || !testo.at(cursore - 1).isDigit() ||
        testo.at(cursore) != kVuoto)
        return false;
    riga->setCursorPosition(cursore - 1);
    riga->insert(QString("0") + testo.at(cursore - 1));
    return true;
}

void SelettoreData::VaiAllaParte(int verso) {
    ChiudiCifraSola();
    const int parte = std::clamp(static_cast<int>(ParteInCorso()) + verso, static_cast<int>(Parte::Giorno),
                                 static_cast<int>(Parte::Anno));
    SelezionaParte(static_cast<Parte>(parte));
}

void SelettoreData::SelezionaParte(Parte parte) {
    switch (parte) {
    case Parte::Giorno: lineEdit()->setSelection(0, 2); break;
    case Parte::Mese: lineEdit()->setSelection(3, 2); break;
    case Parte::Anno: lineEdit()->setSelection(6, 4); break;
    }
}

QAbstractSpinBox::StepEnabled SelettoreData::stepEnabled() const {
    return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled;
}

void SelettoreData::stepBy(int passi) {
    const Parte parte = ParteAlCursore();
    if (!Conferma())
        return;
    const QDate data = date();
    QDate nuova;
    switch (parte) {
    case Parte::Giorno:
        nuova = QDate(data.year(), data.month(), std::clamp(data.day() + passi, 1, data.daysInMonth()));
        break;
    case Parte::Mese: nuova = data.addMonths(passi); break;
    case Parte::Anno: nuova = data.addYears(passi); break;
    }
    setDate(std::clamp(nuova, minimumDate(), maximumDate()));
    SelezionaParte(parte);
}

void SelettoreData::keyPressEvent(QKeyEvent* evento) {
    QLineEdit* riga = lineEdit();
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A date taken leaves Enter to the window, as Qt's date box does.
        if (Conferma()) {
            riga->selectAll();
            evento->ignore();
        } else {
            evento->accept();
        }
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The steps, by stepBy; Qt's date box would first fit the text typed.
        QAbstractSpinBox::keyPressEvent(evento);
        return;
    case Qt::Key_Escape: evento->ignore(); return;  // the window's
    case Qt::Key_Slash:
        if (ChiudiCifraSola()) {
            evento->accept();
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // From part to part, as in a date picker; with Shift or Ctrl the
        // caret moves in the text, as in any box.
        if ((evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            VaiAllaParte(evento->key() == Qt::Key_Right ? 1 : -1);
            evento->accept();
            return;
        }
        break;
    default: break;
    }
    // The rest edits the text in its mask, as in any box.
    static_cast<QObject*>(riga)->event(evento);
}

void SelettoreData::focusInEvent(QFocusEvent* evento) {
    // Qt's date box would select one part: entered with the keyboard, the
    // whole text is selected, for a date typed whole.
    QAbstractSpinBox::focusInEvent(evento);
    const Qt::FocusReason motivo = evento->reason();
    if (motivo != Qt::MouseFocusReason && !SoloFinestra(motivo))
        lineEdit()->selectAll();
}

void SelettoreData::focusOutEvent(QFocusEvent* evento) {
    if (SoloFinestra(evento->reason())) {
        // The text typed stays, to be read when the box is left; Qt's date
        // box would show its date again.
        static_cast<QObject*>(lineEdit())->event(evento);
        QWidget::focusOutEvent(evento);
        return;
    }
    const QString rifiuto = LeggiTesto();
    QDateEdit::focusOutEvent(evento);
    if (!rifiuto.isEmpty())
        Rifiuta(rifiuto);
}

void SelettoreData::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && !Conferma()) {
        evento->accept();
        return;
    }
    QDateEdit::mousePressEvent(evento);
}

bool SelettoreData::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == lineEdit() && evento->type() == QEvent::MouseButtonRelease) {
        auto* clic = static_cast<QMouseEvent*>(evento);
        static_cast<QObject*>(lineEdit())->event(evento);
        // A click, not a stretch selected by dragging.
        if (clic->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
            lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(clic->position().toPoint()));
            SelezionaParte(ParteAlCursore());
        }
        return true;
    }
    return QDateEdit::eventFilter(oggetto, evento);
}

bool SelettoreData::focusNextPrevChild(bool avanti) {
    if (!Conferma())
        return true;
    return QWidget::focusNextPrevChild(avanti);
}

}  // namespace velto
