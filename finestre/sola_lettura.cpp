/*
 * Makes a plain line or multi-line box read-only and answers each key that would write in it with
 * a message box. RendiSolaLettura sets the box read-only, then Rispondi paints its base with the
 * window colour and attaches a RispostaSolaLettura filter. The filter checks the box's readOnly
 * property at every key press, so it acts only while the box stays read-only. It consumes only the
 * keys TastoCheScrive counts as writing, and every other event goes through.
 */
#include "sola_lettura.h"

#include "messaggio.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace velto {

namespace {

// Answers the keys typed in a plain box that takes no typing.
class RispostaSolaLettura : public QObject {
public:
    // The filter's parent is the box, so the box deletes it and casella_ never outlives the box.
    RispostaSolaLettura(QWidget* casella, const QString& riempimento)
        : QObject(casella), casella_(casella), riempimento_(riempimento) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // readOnly is read as a property at press time so that one filter serves both QLineEdit
        // and QPlainTextEdit, and a box made writable again types normally.
        if (oggetto == casella_ && evento->type() == QEvent::KeyPress && casella_->property("readOnly").toBool() &&
            TastoCheScrive(*static_cast<QKeyEvent*>(evento))) {
            AvvisoSolaLettura(riempimento_);
            // Returning true consumes the key, so the box never sees it and its text stays as it
            // was.
            return true;
        }
        return false;
    }

private:
    QWidget* casella_;
    QString riempimento_;
};

void Rispondi(QWidget* casella, const QString& riempimento) {
    // The window's colour, not the white of a box to write in, which would
    // invite the keys.
    QPalette palette = casella->palette();
    // The palette is copied, changed and set back, so the box keeps its other colour roles.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    casella->setPalette(palette);
    casella->installEventFilter(new RispostaSolaLettura(casella, riempimento));
}

}  // namespace

// The order of the tests decides the answer: Tab, Backtab and Esc are tested first so that focus
// moves and Esc reaches the window. Cut, paste, undo and redo are tested next, so they count as
// writing whatever modifiers they use.
bool TastoCheScrive(const QKeyEvent& evento) {
    const int tasto = evento.key();
    if (tasto == Qt::Key_Tab || tasto == Qt::Key_Backtab || tasto == Qt::Key_Escape)
        return false;
    for (const auto chiave : {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (evento.matches(chiave))
            return true;
    if (evento.matches(QKeySequence::SelectAll) || evento.matches(QKeySequence::Copy))
        return false;
    const auto modificatori = evento.modifiers();
    // Alt without Ctrl is left to the window's access keys; Alt together with Ctrl goes on to the
    // tests below.
    if ((modificatori & Qt::AltModifier) && !(modificatori & Qt::ControlModifier))
        return false;
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_Backspace || tasto == Qt::Key_Delete)
        return true;
    // This comes after the select-all and copy tests, so Ctrl+A and Ctrl+C have already returned
    // false when they match those shortcuts, while another Ctrl+letter counts as writing.
    if ((modificatori & Qt::ControlModifier) && tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
        return true;
    // Arrows, Home, function keys and other keys with no text return false here.
    return !evento.text().isEmpty() && evento.text().at(0).unicode() != 127;
}

void AvvisoSolaLettura(const QString& riempimento) {
    Messaggio("QUESTA CASELLA NON SI PUÒ SCRIVERE:\n" + riempimento, Pulsanti::OK, Icona::Informazione, " ATTENZIONE ");
}

void RendiSolaLettura(QLineEdit* casella, const QString& riempimento) {
    casella->setReadOnly(true);
    Rispondi(casella, riempimento);
}

// This overload matches the QLineEdit one: only the type-specific setReadOnly differs, and
// Rispondi does the rest.
void RendiSolaLettura(QPlainTextEdit* casella, const QString& riempimento) {
    casella->setReadOnly(true);
    Rispondi(casella, riempimento);
}

}  // namespace velto
