#pragma once
// The named frames, option buttons and read-only result boxes that the
// utility windows build alike.
#include <QString>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace velto {

QGroupBox* Cornice(QWidget* genitore, const char* nome, const QString& titolo);
QRadioButton* Opzione(QWidget* genitore, const char* nome, const QString& testo);
// A result the user reads and never types: right-aligned, read-only, drawn
// on the window's colour.
QLineEdit* Risultato(QWidget* genitore, const char* nome);

}  // namespace velto
