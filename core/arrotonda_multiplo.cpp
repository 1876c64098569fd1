#include "arrotonda_multiplo.h"

#include "numeri_e_stringhe.h"

#include <cmath>

namespace velto {

// The value is first taken at its 15-digit text, as the amounts are shown, so
// that a computed 1235.0000000000002 rounds like 1235 (to 1230, not 1240).
// On whole amounts below 10^15 and steps 10^k or 5 x 10^k this is the same as
// cutting the last k digits of the text and looking at the cut tail.
void ArrotondaAMultiplo(double& valore, double passo) {
    if (passo == 0 || !std::isfinite(passo) || !std::isfinite(valore))
        return;
    passo = std::fabs(passo);
    const double v = Val(TestoInvariante(valore));
    double coda = std::fmod(v, passo);
    if (coda < 0)
        coda += passo;
    const double taglio = v - coda;
    valore = coda <= passo / 2 ? taglio : taglio + passo;
}

}  // namespace velto
