#pragma once
// The seven calculator panels of the permanent-load dialog,
// frmSpecificaCarichi(1) to (7), each with its options, its boxes, the rules
// that show the boxes an option needs, and its "O.K." Commando(i), which the
// dialog connects. The dialog reads a panel back by its controls' names.
#include <QString>

class QGroupBox;
class QWidget;

namespace velto {

class ControlloNumerico;

QGroupBox* CreaPannelloPermanenti(QWidget* finestra, int indice);

// The index of the selected option `nome`(da) to `nome`(a) of `pannello`;
// `nessuna` when none is selected.
int SceltaPannello(const QGroupBox& pannello, const char* nome, int da, int a, int nessuna);
// The value of the box `nome` of `pannello`.
double ValorePannello(const QGroupBox& pannello, const QString& nome);

}  // namespace velto
