#pragma once
// Plain controls of the case dialogs, built with the name by which callers
// and tests reach them.
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace velto {

QLabel* Etichetta(QWidget* genitore, const char* nome, const QString& testo);
// Not a default button: Enter typed in another control never presses it.
// Pressed by a click or its access key, it takes the focus before it acts:
// an input box being left runs its tests, and a refusal stops the button.
QPushButton* Pulsante(QWidget* genitore, const char* nome, const QString& testo);
// A horizontal separator line.
QFrame* Linea(QWidget* genitore, const char* nome);

}  // namespace velto
