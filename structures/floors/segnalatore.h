#pragma once
// The marker of the floor windows: a red bold " >" between a computed value
// and its allowable one, hidden until a check finds the value too large.
#include <QString>

class QLabel;
class QWidget;

namespace velto {

QLabel* Segnalatore(QWidget* genitore, const QString& nome);

}  // namespace velto
