#pragma once
// The O.K. button of both procedure-support windows, "btnOK", with its
// light-yellow face (255, 255, 192), centred at the foot of the column.
class QBoxLayout;
class QPushButton;
class QWidget;

namespace velto {

QPushButton* PiedeOKSUP(QWidget* finestra, QBoxLayout* colonna);

}  // namespace velto
