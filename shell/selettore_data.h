#pragma once
// The date picker of the windows: a date box with its calendar pop-up that
// keeps to a first and a last date. The date shows as dd/MM/yyyy and the
// calendar speaks Italian, Monday first, whatever the process locale.
//
// The box keeps the text as typed, in a fixed dd/mm/yyyy mask (the slashes
// may be typed or not), and reads it whole when it is left (Tab, Shift+Tab,
// a click on another control) or Enter is pressed: never a part at a time,
// so that no day is fitted to the month or the year shown meanwhile. A date
// that does not exist, lies outside the first and the last date or is not
// typed whole is refused with a message naming it; the box shows again the
// date it held and keeps the focus. Entered with the keyboard, the box
// selects its whole text; a click selects the day, the month or the year
// clicked, and what is typed replaces it. Right and Left select the next or
// the previous part, as in a date picker ("15", Right, "03", Right, "2000"
// is 15/03/2000): after a part typed whole the user is still at that part,
// and with the whole text selected at the day; a day or a month of one digit
// is closed with its 0 as the user goes on ("5", Right is 05), as by its
// slash. Up and Down change the part under the caret, within the month for a
// day, and stop at the first and last date.
// A window's button pressed while the box refuses stays unpressed: the button
// finds the focus still in the box (controlli_nominati.h).
//
//   auto* data = new SelettoreData(QDate(1993, 1, 1), QDate(2001, 3, 31), this);
//   data->setObjectName("DTPicker1");
//   if (!data->setValore(salvata)) ...          // outside: tell the user
//   ... data->Valore().month() ...
//   connect(data, &QDateEdit::dateChanged, ...); // a date taken, typed or picked
#include <QDate>
#include <QDateEdit>
#include <QString>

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

    void stepBy(int passi) override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    // A press on the box's arrow opens the calendar once the text typed has
    // been read.
    void mousePressEvent(QMouseEvent* evento) override;
    // A click in the text selects the part clicked.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // Tab leaves the box, as it leaves every other one, once the text typed
    // has been read.
    bool focusNextPrevChild(bool avanti) override;

private:
    enum class Parte { Giorno, Mese, Anno };

    // Reads the text typed: the date it names becomes the box's date, or the
    // box shows its date again and the message of the refusal is returned
    // (empty when nothing is refused).
    QString LeggiTesto();
    // LeggiTesto, and the refusal told: false when the date was refused.
    bool Conferma();
    // The message, then the focus back in the box, its text selected.
    void Rifiuta(const QString& messaggio);
    void MostraData();
    // The part under the caret or selected: the one a click selects and Up
    // and Down change.
    Parte ParteAlCursore() const;
    // The part the user is at, for Right and Left: the one selected, or the
    // one the caret follows.
    Parte ParteInCorso() const;
    // A day or a month of one digit just typed, the caret after it, is
    // written with its 0 ("5" is "05"); false when there is none.
    bool ChiudiCifraSola();
    // Selects the part after (`verso` 1) or before (-1) the one the user is
    // at, or that one again at either end, once a digit left alone is
    // closed.
    void VaiAllaParte(int verso);
    void SelezionaParte(Parte parte);
};

}  // namespace velto
