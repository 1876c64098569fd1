#pragma once
// The lengths of the two kinds of bottom bar that stop short of the
// supports, with their anchorage. Areas are of the whole rib (the number of
// joists times one bar), in cm2; stresses in kg/cm2; H, c1, c2 in cm.
//
//   LunghezzeFerri l = LunghezzaFerro(tauB, H, 2, 5, A0, A1, A2, sigmaS, L0, schema);
#include "nervatura.h"

namespace velto {

// m, each one that is not 0 rounded up to a multiple of 5 cm.
struct LunghezzeFerri {
    double l1;
    double l2;
};

// A0 the bars that run on (positive), A1 the first cut kind at c1 from the
// bottom, A2 the second at c2, 0 for a kind that is not there; sigmaS the
// midspan steel stress, L0 the length in m of positive moment. The
// anchorage takes the diameter of one bar: A1 and A2 divided by the joists
// of the rib. No cut bar: 0 and 0.
LunghezzeFerri LunghezzaFerro(double tauB, double altezza, double c1, double c2, double a0, double a1, double a2,
                              double sigmaS, double l0, Nervatura schema);

}  // namespace velto
