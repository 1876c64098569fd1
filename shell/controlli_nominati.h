#pragma once
// Plain controls of the windows, built with the name by which callers and
// tests reach them, and the O.K. footer of a dialog. Every window builds its
// labels, buttons and separator lines through these.
#include <QString>
#include <Qt>

#include <initializer_list>

class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace velto {

QLabel* Etichetta(QWidget* genitore, const QString& nome, const QString& testo);
// A label no caller reaches: a caption beside a box.
QLabel* Etichetta(QWidget* genitore, const QString& testo);
// Not a default button: Enter typed in another control never presses it.
// Pressed by a click or its access key, it takes the focus before it acts:
// an input box being left runs its tests, and a refusal stops the button.
// `predefinibile`: a dialog's button as Qt makes it by itself, which Enter
// presses when it has the focus (the first such button of a dialog also
// when nothing else takes the Enter).
QPushButton* Pulsante(QWidget* genitore, const QString& nome, const QString& testo, bool predefinibile = false);
// A horizontal separator line.
QFrame* Linea(QWidget* genitore, const QString& nome);

// A label that wraps its text is never narrower than the longest line of
// `testo` (what it shows, or will show): no such line is broken.
void LargaPerLeRighe(QLabel* etichetta, const QString& testo);

// Controls that a choice hides and shows while the window is open: hidden,
// each keeps its room, so that the controls around it stand still.
void TieniIlPosto(std::initializer_list<QWidget*> controlli);

// The O.K. button `nome` of `finestra` at the foot of its column, after a
// separator line when `linea` names one.
QPushButton* PiedeOK(QWidget* finestra, QBoxLayout* colonna, const QString& nome,
                     Qt::Alignment allineamento = Qt::AlignRight, const QString& linea = QString());

}  // namespace velto
