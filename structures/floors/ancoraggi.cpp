#include "ancoraggi.h"

#include <algorithm>

#include "arrotonda_5.h"

namespace velto {

namespace {

double CentimetriInMetri(double cm) { return ArrotondaA5(cm, 0, 1) / 100; }

}  // namespace

double LunghezzaAncoraggio(double forza, double area, double diametro, double aderenza) {
    return CentimetriInMetri(diametro * (forza / area) / (40 * aderenza));
}

double AncoraggioIncastro(double diametro, double sigma, double aderenza) {
    const double d = diametro / 10;
    const double l0 = diametro * sigma / (40 * aderenza);
    double l = l0;
    bool sostituita = false;
    // Each bound is tested on the length the previous one left.
    for (const double minimo : {l0 / 3, 10 * d, 15.0}) {
        if (l - 20 * d < minimo) {
            l = minimo;
            sostituita = true;
        }
    }
    // A length raised to exactly L0 counts as raised: cutting it would undo
    // the floor it was raised to.
    if (!sostituita)
        l = l0 - 20 * d;
    return CentimetriInMetri(l);
}

double Prolungamento(double diametro) { return CentimetriInMetri(std::max(diametro, 15.0)); }

}  // namespace velto
