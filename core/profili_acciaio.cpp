#include "profili_acciaio.h"

#include <array>

namespace velto {

namespace {

struct RigaINP {
    std::string_view altezza;
    ProfiloINP profilo;
};

// h (as text and number), b, area, weight, Wx, tw, tf, Jx. The NP 120's
// section modulus is 54.5 cm3 (Jx / (h / 2) of its row, between 34.1 and 81.8
// of its neighbours); the other moduli are the tabulated ones.
constexpr std::array<RigaINP, 18> kProfiliINP = {{
    {"80", {80, 42, 7.7, 5.94, 19.4, 3.9, 5.9, 77.7}},
    {"100", {100, 50, 10.6, 8.34, 34.1, 4.5, 6.8, 170}},
    {"120", {120, 58, 14.2, 11.1, 54.5, 5.1, 7.7, 327}},
    {"140", {140, 66, 18.2, 14.3, 81.8, 5.7, 8.6, 572}},
    {"160", {160, 74, 22.8, 17.9, 117, 6.3, 9.5, 934}},
    {"180", {180, 82, 27.9, 21.9, 161, 6.9, 10.4, 1444}},
    {"200", {200, 90, 33.4, 26.2, 214, 7.5, 11.3, 2138}},
    {"220", {220, 98, 39.5, 31.0, 278, 8.1, 12.2, 3055}},
    {"240", {240, 106, 46.1, 36.2, 353, 8.7, 13.1, 4239}},
    {"250", {250, 110, 49.7, 39.0, 397, 9.0, 13.6, 4958}},
    {"260", {260, 113, 53.3, 41.9, 441, 9.4, 14.1, 5735}},
    {"280", {280, 119, 61.0, 47.9, 541, 10.1, 15.2, 7575}},
    {"300", {300, 125, 69.0, 54.2, 652, 10.8, 16.2, 9785}},
    {"320", {320, 131, 77.7, 61.0, 781, 11.5, 17.3, 12490}},
    {"340", {340, 137, 86.7, 68.0, 922, 12.2, 18.3, 15670}},
    {"360", {360, 143, 97.0, 76.1, 1087, 13.0, 19.5, 19580}},
    {"380", {380, 149, 107, 84.0, 1262, 13.7, 20.5, 23980}},
    {"400", {400, 155, 118, 92.5, 1461, 14.4, 21.6, 29210}},
}};

}  // namespace

ProfiloINP DatiProfiloINP(std::string_view altezza) {
    for (const RigaINP& riga : kProfiliINP)
        if (riga.altezza == altezza)
            return riga.profilo;
    return {1, 1, 1, 1, 1, 1, 1, 1};
}

TensioniAmmissibili TensioniAcciaio(std::string_view tipo) {
    if (tipo == "Fe 360")
        return {1600, 924};
    if (tipo == "Fe 430")
        return {1900, 1096};
    if (tipo == "Fe 510")
        return {2400, 1386};
    return {1, 1};
}

}  // namespace velto
