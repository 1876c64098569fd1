#pragma once
// What the four input controls have in common: the inner text box `txtBase`
// that always fills the control, the colours on focus, the routing of the
// keys typed, the tests on leaving the box, the events that a window handles
// for every control (got focus, lost focus, validation with a cancel flag),
// and the rule that refusals show one message at a time.
//
// A box the user does not type in (its `txtBase` read-only: a result, or a
// value a button or a choice fills) looks so in every control: the
// background of a read-only box, never the focus colour. It still takes the
// focus, so its figure can be read, selected and copied; a key that would
// type in it says what fills it (setRiempimento), as every box that takes
// no typing does (sola_lettura.h).
#include "casella_cifra.h"
#include "controllo_proprieta.h"
#include "messaggio.h"
#include "sola_lettura.h"

#include <QColor>
#include <QKeySequence>
#include <QPalette>
#include <QWidget>

namespace velto {

class ControlloBase : public QWidget {
    Q_OBJECT

public:
    ~ControlloBase() override;

    // Whether the present text would pass the tests on leaving the box: a
    // window's O.K. refuses to close while one of its controls says no.
    Q_INVOKABLE virtual bool Accettabile() const = 0;

    // The saved properties: a value equal to its default is not stored; a
    // stored value that cannot be read leaves its property as it was.
    virtual BorsaProprieta SalvaProprieta() const = 0;
    virtual void CaricaProprieta(const BorsaProprieta& borsa) = 0;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The widest text the box must show whole (the widest figure it takes or
    // the window writes in it): the control is never narrower than that
    // text needs in its font, inside the frame and margins of its box. A
    // wider figure is not shown cut (casella_cifra.h).
    void setTestoPiuLargo(const QString& testo);

    // A window's O.K. that will not take the present text (one the window
    // wrote, never left by the user) says why: the box takes the focus and
    // shows the message of its tests on leaving.
    void SegnalaRifiuto();
    // A box that a choice has hidden holds nothing a window may refuse: it
    // takes back the last value it accepted (left by the user or written by
    // the window). Boxes that never hold a refused text keep it.
    virtual void RiprendiAccettato() {}

    // The box that holds the focus of `finestra`'s window, if one does, is
    // left as when the focus moves on: its tests, Validate and LostFocus. A
    // window's button calls it before it acts, also when pressed by its
    // access key, which moves no focus. False when the box refuses: its
    // message is shown and it keeps the focus.
    static bool LasciaFocus(QWidget& finestra);

    // Its window is being destroyed: from now on the control ignores the
    // focus coming and going, with no tests and no events.
    void Congeda() { congedato_ = true; }

    // What fills the box, said after "QUESTA CASELLA NON SI PUÒ SCRIVERE:"
    // when a key would type in it while it is read-only. By default, the
    // program's calculation.
    void setRiempimento(const QString& riempimento) { riempimento_ = riempimento; }
    // The colour of the text, black unless the window marks its figures
    // (computed values in blue).
    void setColoreTesto(const QColor& colore);
    // The box shows nothing: a result that belongs to no data on screen. A
    // number box keeps the value it held (write 0 first to read 0).
    void Svuota();

signals:
    // The focus enters the control.
    void GotFocus();
    // The focus leaves the control after its own tests passed and no
    // handler of Validate cancelled.
    void LostFocus();
    // The focus is about to leave the control, whose own tests passed;
    // setting Cancel keeps the focus in the box.
    void Validate(bool& Cancel);

protected:
    struct Aspetto {
        QColor coloreFocus;  // background of txtBase while the control has the focus
        // Getting the focus selects the whole text. In every control the
        // click that brings the focus selects it, whatever this says.
        bool selezionaEntrando;
        Qt::Alignment allineamento;
        // The box holds a figure, shown whole or not at all
        // (casella_cifra.h); free text scrolls in its box.
        bool cifra = false;
    };
    ControlloBase(const Aspetto& aspetto, QWidget* parent);

    CasellaCifra* txtBase() const { return txtBase_; }

    // A character typed, as the keyboard gives it (Backspace 8, Enter 13,
    // Esc 27, Ctrl+letter its control code). Returns whether it goes into the
    // text; the control may change it (the changed character is inserted).
    // Enter and Esc stay in the box: no window button answers them, and Esc
    // does not close the window.
    virtual bool Carattere(QChar& carattere) {
        Q_UNUSED(carattere);
        return true;
    }
    // A key pressed down that types no character (arrows, Delete, ...),
    // before the text box moves the caret.
    virtual void TastoGiu(int tasto) { Q_UNUSED(tasto); }
    // An editing shortcut (select all, copy, cut, paste, undo, redo), before
    // the text box acts on it as any text box does: true when the control
    // did it itself. What it brings into the text meets the control's
    // checks on its text.
    virtual bool Modifica(QKeySequence::StandardKey chiave) {
        Q_UNUSED(chiave);
        return false;
    }
    // The tests on leaving the box; false keeps the focus in it. A refusal
    // shows its message through MessaggioControllo.
    virtual bool VerificaUscita() { return true; }

    // Caret position as the user sees it: the start of the selection when
    // there is one.
    int Posizione() const;
    int LunghezzaSelezione() const;

    // Every message of a control goes through here: while it is up, and
    // while a refusal puts the focus back, no control reacts to the focus
    // moving, so one refusal never raises a second message or a loop.
    static void MessaggioControllo(const QString& testo, Icona icona, const QString& titolo);
    // The focus back into the box after a refusal, its text selected where
    // entering selects it.
    void RiportaFocus();

    void resizeEvent(QResizeEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    friend class TestoBase;
    bool TastoPremuto(class QKeyEvent* evento);
    void Entrata(Qt::FocusReason motivo);
    void Uscita(Qt::FocusReason motivo);
    void Riattivazione();
    bool Lascia();
    void Colori(bool focus);
    bool SolaLettura() const;
    void AvvisaSolaLettura();

    CasellaCifra* txtBase_;
    Aspetto aspetto_;
    QPalette paletteNormale_;
    QColor coloreTesto_ = Qt::black;
    QString riempimento_ = kValoreCalcolato;
    bool dentro_ = false;  // the focus entered and has not left
    bool congedato_ = false;
};

}  // namespace velto
