#pragma once
// The marker of the floor windows: a red bold " >" between a computed value
// and its allowable one, hidden until a check finds the value too large.
// Hidden, it keeps its room: the columns beside it stand still.
#include <QString>

class QLabel;
class QWidget;

namespace velto {

QLabel* Segnalatore(QWidget* genitore, const QString& nome);

}  // namespace velto
