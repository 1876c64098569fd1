#pragma once
// What the floor windows share: the steel-beam windows' lists of beams,
// steels and planks and the boxes they compute themselves, the load and fill
// dialogs read back into a box (the lattice floor reads the load dialogs
// too), and the check that every box holds a value it takes.
#include <QString>
#include <optional>
#include <string>

#include "decifield.h"
#include "voci_stampate.h"

class QComboBox;
class QLabel;
class QWidget;

namespace velto {

// The floor's longest net span, m.
inline constexpr double kLuceMassima = 40;
// The cantilever's longest length, m. At its fixed end a cantilever L long
// has the moment q L2 / 2 of a simple span 2 L (q (2 L)2 / 8): half the
// floor's span bears the same. No cantilever of NP beams and planks comes
// near it: the deepest beam, NP 400 in Fe 510, between the lightest planks
// ("50 x 3") with nothing on them but the 200 kg/m2 of a room, fails at
// 18,5 m.
inline constexpr double kLunghezzaSbalzoMassima = kLuceMassima / 2;
// What both windows take of the total height (cm) and of the loads the
// user types (kg/m2, kg/m; the cantilever's live and permanent loads and
// its end loads have limits of their own).
inline constexpr double kAltezzaMassima = 100;
inline constexpr double kCaricoMassimo = 10000;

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

// The captions of the six distributed loads dfCR(1) to (6).
inline constexpr const char* kDidascalieRipartiti[] = {
    "Sovraccarico di esercizio [Kg/mq]", "Carichi Permanenti  [Kg/mq]",
    "Solettina di ripartizione [Kg/mq]", "Peso Tavelloni [Kg/mq]",
    "Peso Riempimento [Kg/mq]",          "Altro Ripartito [Kg/mq]"};

// A case may be checked: every box of `finestra` holds a value it takes
// (else the first refusing one says why and takes the focus) and the
// length is not 0 (else `rifiuto`).
bool Verificabile(QWidget& finestra, const Decifield* lunghezza, const QString& rifiuto);

// The allowable normal and shear stresses of the chosen steel.
void TensioniDellAcciaio(const QComboBox* acciaio, Decifield* sigma, Decifield* tau);

// A load text (testo_carico.h) into a box, cut to two decimals.
void ScriviCarico(Decifield* casella, const QString& carico);

// A caption and the value of its box, as a report prints them.
VoceStampata Voce(const QLabel* etichetta, const Decifield* casella);

// Shows a load dialog, whose typed loads take no more than `casella`, and,
// after its O.K., writes the load it hands back into `casella`; a close
// leaves the box as it was.
template <class Dialogo>
void CaricoDalDialogo(Dialogo& dialogo, QString (Dialogo::*carico)(), Decifield* casella) {
    dialogo.MassimoDelCarico(casella->ValoreMax());
    dialogo.Mostra();
    if (dialogo.TipodiUscita() != 0)
        ScriviCarico(casella, (dialogo.*carico)());
}

// The live-load and the permanent-load dialogs into their boxes.
void CaricoAccidentale(Decifield* casella);
void CaricoPermanente(Decifield* casella);

// The fill dialog for a fill `profondita` cm deep between planks
// `larghezza` cm long; after its O.K. the fill in kg/m2, the concrete cut to
// two decimals: normal concrete 24 a cm, lightweight concrete by its
// density, or concrete over the dialog's fill planks plus their weight.
// Nothing after a close.
std::optional<double> RiempimentoDalDialogo(double profondita, double larghezza);

}  // namespace velto
