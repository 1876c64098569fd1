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
// A result the user reads and never types: right-aligned, read-only as
// every box the program fills (sola_lettura.h): a key typed there says the
// program computes it; a figure too wide for it is not shown cut
// (casella_cifra.h).
QLineEdit* Risultato(QWidget* genitore, const char* nome);

}  // namespace velto
