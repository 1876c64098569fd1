#pragma once
// What the steel-beam windows (cantilever and floor) share: their lists of
// beams, steels and planks, the boxes they compute themselves, the load and
// fill dialogs read back into a box, and the check that every box holds a
// value it takes.
#include <QString>
#include <optional>
#include <string>

#include "controllo_numero.h"
#include "decifield.h"
#include "taglio.h"

class QComboBox;
class QWidget;

namespace velto {

// The character 113 of the symbol font of the load buttons.
inline const QString kFreccia = "►";

// The drop-down lists, filled, nothing chosen: cmbPutrella (the NP heights),
// cmbTipoDiFerro (the steel grades), cmbTavellone (the plank codes).
QComboBox* ElencoPutrelle(QWidget* genitore);
QComboBox* ElencoAcciai(QWidget* genitore);
QComboBox* ElencoTavelloni(QWidget* genitore);

std::string Testo(const QComboBox* elenco);

// A box the window computes: locked, its figures in blue.
void Calcolata(Decifield* casella);

// Every box of `finestra` holds a value it takes; else the first refusing
// one says why and takes the focus.
bool CaselleAccettabili(QWidget& finestra);

// Shows a load dialog and, after its O.K., writes the load it hands back,
// cut to the box's decimals, into `casella`; a close leaves the box as it was.
template <class Dialogo>
void CaricoDalDialogo(Dialogo& dialogo, QString (Dialogo::*carico)(), Decifield* casella) {
    dialogo.Mostra();
    double valore = 0;
    if (dialogo.TipodiUscita() != 0 && LeggiNumero((dialogo.*carico)(), valore))
        casella->setValore(Taglia(valore, 2));
}

// The fill dialog for a fill `profondita` cm deep between planks
// `larghezza` cm long; after its O.K. the fill in kg/m2, the concrete cut to
// two decimals: normal concrete 24 a cm, lightweight concrete by its
// density, or concrete over the dialog's fill planks plus their weight.
// Nothing after a close.
std::optional<double> RiempimentoDalDialogo(double profondita, double larghezza);

}  // namespace velto
