#pragma once
// A read-only text pane in a font of one width for every character (see
// carattere_fisso.h), its lines never wrapped: tables aligned with blanks
// keep their columns. The program writes it whole; a key typed there says
// what fills it, as in every box that takes no typing (sola_lettura.h).
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace velto {

QPlainTextEdit* PannelloFisso(QWidget* genitore, const QString& nome, int punti, const QString& riempimento);

// The pane never narrower than the longest line of `testo` needs, a
// vertical scroll bar beside it: no line runs out of sight.
void LargoPerLeRighe(QPlainTextEdit* pannello, const QString& testo);

}  // namespace velto
