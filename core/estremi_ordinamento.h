#pragma once
// Extremes of a row of values and a quicksort carrying a companion array,
// for the section checks of the structural tools.
#include <span>

namespace velto {

// Exchanges two values through a copy.
template <typename T>
void Scambia(T& primo, T& secondo) {
    T copia = primo;
    primo = secondo;
    secondo = copia;
}

// `massimo` := the largest value >= 0 (0 when none), `minimo` := the most
// negative value (0 when none). The indexes are positions counted from 1
// (the first value is 1), the last position holding each extreme; an index
// whose value occurs nowhere keeps what the caller passed.
void MassimoMinimoConIndice(std::span<const double> valori, double& massimo, double& minimo, int& indiceMassimo,
                            int& indiceMinimo);

// Sorts chiavi[da..a] ascending (indexes from 0), applying every exchange to
// `altro` too so that each companion stays with its key; not stable. Nothing
// happens when da >= a. Throws std::out_of_range when da < a and the range
// does not lie inside both arrays.
void OrdinaRapido(std::span<double> chiavi, std::span<double> altro, int da, int a);

}  // namespace velto
