/*
 * Gives each of the three bottom bar kinds of a rib either the span plus two anchorages or the cut
 * length passed in. The present kinds are tried from the most cutting down: with all three, both
 * upper kinds are cut if the lattice and kind 1 allow it, else only kind 3, else none. With two
 * kinds, the upper one is cut or neither is. An absent kind gets 0.
 */
#include "lunghezze_campata.h"

#include "ancoraggi.h"

namespace velto {

std::array<double, 3> LunghezzeFerriCampata(const FerriCampata& ferri, double luce, double taglio, double aderenza,
                                            double areaTaglio, double c2, double c3) {
    const double n = ferri.travetti;
    const double T = n * kAreaTraliccio;
    const double A1 = ferri.aree[0], A2 = ferri.aree[1], A3 = ferri.aree[2];
    const double f1 = ferri.diametri[0], f2 = ferri.diametri[1], f3 = ferri.diametri[2];
    const auto F = [&](double x, double phi) { return luce + 2 * LunghezzaAncoraggio(taglio, x, phi, aderenza); };
    // Cutting the kinds above needs the bars that run through to outweigh them
    // and the shear.
    const auto SiTaglia = [&](double tagliati, double passanti) {
        // Example: n 1, A1 1.13, A2 0.5; 0.5 < 0.39 + 1.13 = 1.52, so kind 2 is cut only if
        // areaTaglio is under 1.52.
        return tagliati < passanti && passanti > areaTaglio;
    };

    // A kind counts as present by its diameter, not its area.
    const bool k1 = f1 != 0, k2 = f2 != 0, k3 = f3 != 0;
    if (k1 && k2 && k3) {
        if (SiTaglia(n * A2 + n * A3, T + n * A1))
            return {F(T + A1, f1), c2, c3};
        if (SiTaglia(n * A3, T + n * A1 + n * A2))
            return {F(T + A1 + A2, f1), F(T + A1 + A2, f2), c3};
        const double x = T + A1 + A2 + A3;
        return {F(x, f1), F(x, f2), F(x, f3)};
    }
    if (k1 && k2)
        return SiTaglia(n * A2, T + n * A1) ? std::array{F(T + A1, f1), c2, 0.0}
                                            : std::array{F(T + A1 + A2, f1), F(T + A1 + A2, f2), 0.0};
    if (k1 && k3)
        return SiTaglia(n * A3, T + n * A1) ? std::array{F(T + A1, f1), 0.0, c3}
                                            : std::array{F(T + A1 + A3, f1), 0.0, F(T + A1 + A3, f3)};
    if (k2 && k3)
        return SiTaglia(n * A3, T + n * A2) ? std::array{0.0, F(T + A2, f2), c3}
                                            : std::array{0.0, F(T + A2 + A3, f2), F(T + A2 + A3, f3)};
    if (k1)
        return {F(T + A1, f1), 0, 0};
    if (k2)
        return {0, F(T + A2, f2), 0};
    if (k3)
        return {0, 0, F(T + A3, f3)};
    return {0, 0, 0};
}

}  // namespace velto
