/*
 * Works out where each cut kind of bottom bar may stop. It takes the share of the positive-moment
 * length L0 at which the bars still running can carry the moment, adds an anchorage for the cut
 * bar, and rounds each result up to 5 cm.
 */
#include "lunghezza_ferro.h"

#include <cmath>

#include "aree_ferri.h"
#include "arrotonda_5.h"

namespace velto {

namespace {

// In m: twice phi (cm) x the bar's share quota / totale of the steel stress,
// over 4 tauB.
double Ancoraggio(double diametro, double sigmaS, double quota, double totale, double tauB) {
    return 2 * (diametro / 10 * sigmaS * quota / totale) / (4 * tauB) / 100;
}

}  // namespace

LunghezzeFerri LunghezzaFerro(double tauB, double altezza, double c1, double c2, double a0, double a1, double a2,
                              double sigmaS, double l0, Nervatura schema) {
    // z1 and z2 are the lever arms, 0.9 of the depth to each bar level; A0 and A1 both work at z1,
    // A2 at z2.
    const double z1 = 0.9 * (altezza - c1);
    const double z2 = 0.9 * (altezza - c2);
    const double travetti = NumeroTravetti(schema);
    const double phi1 = DiametroDaArea(a1 / travetti);
    const double phi2 = DiametroDaArea(a2 / travetti);
    LunghezzeFerri l{0, 0};
    if (a1 != 0 && a2 != 0) {
        const double t = a0 * z1 + a1 * z1 + a2 * z2;
        // With both kinds present, L1 scales L0 by the square root of the share of A1 and A2 in
        // the total t, and L2 by the share of A2 alone; the stress share for each anchorage counts
        // the bars already below it.
        l.l1 = l0 * std::sqrt((a1 * z1 + a2 * z2) / t) + Ancoraggio(phi1, sigmaS, a0, a0 + a1, tauB);
        l.l2 = l0 * std::sqrt(a2 * z2 / t) + Ancoraggio(phi2, sigmaS, a0 + a1, a0 + a1 + a2, tauB);
    } else if (a1 != 0) {
        l.l1 = l0 * std::sqrt(a1 * z1 / (a0 * z1 + a1 * z1)) + Ancoraggio(phi1, sigmaS, a0, a0 + a1, tauB);
    } else if (a2 != 0) {
        l.l2 = l0 * std::sqrt(a2 * z2 / (a0 * z1 + a2 * z2)) + Ancoraggio(phi2, sigmaS, a0, a0 + a2, tauB);
    }
    // ArrotondaA5 leaves a 0 as it is.
    l.l1 = ArrotondaA5(l.l1, 2, 1);
    l.l2 = ArrotondaA5(l.l2, 2, 1);
    return l;
}

}  // namespace velto
