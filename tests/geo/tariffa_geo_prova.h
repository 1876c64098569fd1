#pragma once
// The GEO.CFG of the tests: the breakpoints 100,000,000, 500,000,000,
// 1,000,000,000 and 5,000,000,000 Lire; period 1 labelled "P1" with the
// percentages 9, 2, 1.5, 1 of subclass 1, 8, 3, 2.5, 2 of subclass 2, 7, 4,
// 3.5, 3 of subclass 3 and 6, 5, 4.5, 4 of subclass 4; the other labels
// empty. With `periodi` above 1, the periods after the first are labelled
// "P2", ... and each repeats period 1 with every percentage plus 1 per
// period.
#include <string>

#include "numeri_e_stringhe.h"

namespace velto::test {

inline std::string TariffaGEOProva(int periodi = 1) {
    std::string cfg;
    for (int p = 1; p <= 5; ++p)
        cfg += "\"" + (p <= periodi ? "P" + std::to_string(p) : std::string()) + "\",\"periodo\"\r\n";
    cfg += "4,\"punti\"\r\n100000000,\"a\"\r\n500000000,\"b\"\r\n1000000000,\"c\"\r\n5000000000,\"d\"\r\n";
    const double percentuali[4][4] = {{9, 2, 1.5, 1}, {8, 3, 2.5, 2}, {7, 4, 3.5, 3}, {6, 5, 4.5, 4}};
    for (int p = 1; p <= periodi; ++p) {
        for (const auto& gruppo : percentuali) {
            auto testo = [&](int i) { return TestoInvariante(gruppo[i] + (p - 1)); };
            cfg += testo(0) + ",\"primo\"\r\n" + testo(1) + "," + testo(2) + "," + testo(3) + ",\"altri\"\r\n";
        }
    }
    return cfg;
}

}  // namespace velto::test
