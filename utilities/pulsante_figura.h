#pragma once
// The picture buttons of the utility windows: a button without text showing
// a drawn word ("CALCOLA", "ESCI"), kept as its accessible name.
#include <QString>

class QPushButton;
class QWidget;

namespace velto {

QPushButton* PulsanteFigura(QWidget* genitore, const QString& nome, const QString& parola);

}  // namespace velto
