#pragma once
// The lower part both bending-check windows share: the five result boxes
// dfOUT(1) to dfOUT(5) with their labels, the note, "CALCOLA" and the exit
// button, and under them the drawing surface. Leaving the exit button
// empties the note.
//
//   const PiedeVerifica piede = CreaPiedeVerifica(this, colonna, 2);
//   dfOUT_ = piede.dfOUT;  ComEsci_ = piede.ComEsci;  ...
#include <array>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace velto {
class Decifield;
class Lavagna;

struct PiedeVerifica {
    std::array<Decifield*, 6> dfOUT{};  // 1 to 5, locked
    QLabel* Label_NOTA = nullptr;
    QPushButton* ComCalcola = nullptr;
    QPushButton* ComEsci = nullptr;
    Lavagna* lavagna = nullptr;  // "Lavagna"
};

// Adds the part to `colonna` of `finestra`; the results take `pesoRisultati`
// shares of the width, the note one.
PiedeVerifica CreaPiedeVerifica(QWidget* finestra, QVBoxLayout* colonna, int pesoRisultati);

}  // namespace velto
