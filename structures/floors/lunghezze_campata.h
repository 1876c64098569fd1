#pragma once
// The lengths of the three kinds of bottom bar of a lattice-floor rib
// (dfLunghezze(1) to (3)). The bars of the lowest kind present always run
// through to both supports; the others are cut where the moment lets them
// go (C2, C3 from LunghezzaFerro) only when what runs through, lattice and
// lowest kind, has more area than they have together and more than the
// shear needs at the supports. A bar that runs through is the span plus an
// anchorage at each end, worked out on one bar of each kind that runs
// through beside the lattice bars of the rib.
#include <array>

namespace velto {

inline constexpr double kAreaTraliccio = 0.39;  // the lattice's own bottom bars, cm2 per joist

struct FerriCampata {
    int travetti;                    // joists per rib
    std::array<double, 3> aree;      // one bar of kinds 1 to 3, cm2 (0: absent)
    std::array<double, 3> diametri;  // mm, 0 for a kind that is absent
};

// m; luce in m, taglio in kg, aderenza in kg/cm2, areaTaglio = taglio / the
// allowable steel stress (cm2); c2 and c3 the cut lengths of kinds 2 and 3.
std::array<double, 3> LunghezzeFerriCampata(const FerriCampata& ferri, double luce, double taglio, double aderenza,
                                            double areaTaglio, double c2, double c3);

}  // namespace velto
