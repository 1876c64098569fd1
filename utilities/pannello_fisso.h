#pragma once
// A read-only text pane in a font of one width for every character (see
// carattere_fisso.h), its lines never wrapped: tables aligned with blanks
// keep their columns.
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace velto {

QPlainTextEdit* PannelloFisso(QWidget* genitore, const QString& nome, int punti);

}  // namespace velto
