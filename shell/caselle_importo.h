#pragma once
// A money amount as the windows take it: the integer box in Lire mode, the
// two-decimal box with minimum 0 in Euro mode. Both are built, the Lire box
// first; the window shows only the one of the currency mode. The boxes'
// classes are declared here for the windows that hold a pair.
#include <QString>

class QWidget;

namespace velto {

class ControlloNumerico;
class Decifield;
class Wholefield;

struct CaselleImporto {
    CaselleImporto() = default;
    // `negativi`: an amount that may be negative (to leave it out of the
    // fee): no minimum 0 in either box.
    CaselleImporto(QWidget* genitore, const QString& nomeLire, const QString& nomeEuro, bool negativi = false);

    // Shows the box of the currency mode and hides the other; `presente`
    // false hides both (the window does not ask for the amount).
    void MostraValuta(bool presente = true) const;
    // The box of the currency mode.
    ControlloNumerico& Casella() const;

    Wholefield* lire = nullptr;
    Decifield* euro = nullptr;
};

}  // namespace velto
