#pragma once
// A box the user reads and never types in: a result, or what a button or a
// choice fills. It looks so, drawn on the window's colour with the focus
// too, and a key that would write in it says what fills it, in the same
// words in every box of the program, and changes nothing. It still takes
// the focus: its text can be read, selected and copied, and Esc there is
// the window's.
//
// The input controls answer so when their box is read-only
// (controllo_base.h); a plain line or multi-line box is made so here:
//
//   auto* risultato = new QLineEdit(this);
//   RendiSolaLettura(risultato);  // the program's calculation fills it
//   RendiSolaLettura(elenco, "GLI ELEMENTI SI AGGIUNGONO CON IL PULSANTE \"AGGIUNGI\".");
#include <QString>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace velto {

// What fills a box unless its window says otherwise.
inline constexpr char kValoreCalcolato[] = "IL VALORE È CALCOLATO DAL PROGRAMMA.";

// Whether a key would change the text of a box: a character, Backspace,
// Delete, Enter, Ctrl with a letter, or the shortcuts that cut, paste, undo
// or redo. Tab, Esc, the keys that move or select, select all, copy and a
// window's access keys (Alt with a letter) do not.
bool TastoCheScrive(const QKeyEvent& evento);

// The message of such a key in a box that `riempimento` says how it fills:
// "QUESTA CASELLA NON SI PUÒ SCRIVERE:" and that line below.
void AvvisoSolaLettura(const QString& riempimento);

// Makes the box read-only, drawn so, and answering the keys that would
// write in it with the message, as long as it stays read-only.
void RendiSolaLettura(QLineEdit* casella, const QString& riempimento = kValoreCalcolato);
void RendiSolaLettura(QPlainTextEdit* casella, const QString& riempimento = kValoreCalcolato);

}  // namespace velto
