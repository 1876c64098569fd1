/*
 * Finds the extremes of a row with their positions counted from 1, and sorts keys by quicksort
 * while moving a companion array in step.
 */
#include "estremi_ordinamento.h"

#include <cmath>
#include <stdexcept>

namespace velto {

// Each sign may hold any number of values: the extremes need no list.
void MassimoMinimoConIndice(std::span<const double> valori, double& massimo, double& minimo, int& indiceMassimo,
                            int& indiceMinimo) {
    massimo = 0;
    // The magnitude of the most negative value is kept, then negated: for -2 and -5 it holds 5 and
    // minimo becomes -5.
    double negativoMassimo = 0;
    for (const double v : valori) {
        if (v >= 0) {
            if (v > massimo)
                massimo = v;
        } else if (std::fabs(v) > negativoMassimo) {
            negativoMassimo = std::fabs(v);
        }
    }
    minimo = -negativoMassimo;
    // Each match overwrites the index, so the last position wins: for {3, 1, 3} indiceMassimo is
    // 3. With no negative value minimo is 0, so a 0 in the row sets indiceMinimo.
    for (std::size_t i = 0; i < valori.size(); ++i) {
        if (valori[i] == massimo)
            indiceMassimo = static_cast<int>(i) + 1;
        if (valori[i] == minimo)
            indiceMinimo = static_cast<int>(i) + 1;
    }
}

namespace {

void Ordina(std::span<double> chiavi, std::span<double> altro, int da, int a) {
    const auto scambia = [&](int x, int y) {
        Scambia(chiavi[x], chiavi[y]);
        Scambia(altro[x], altro[y]);
    };
    if (da >= a)
        return;
    if (a == da + 1) {
        if (chiavi[da] > chiavi[a])
            scambia(da, a);
        return;
    }
    // The middle key is the pivot and waits at a during the partition.
    const int m = (da + a) / 2;
    const double p = chiavi[m];
    scambia(a, m);
    int i = da;
    for (;;) {
        // i restarts at da on every pass, so each exchange is followed by a scan from the start of
        // the range.
        i = da;
        while (i < a && chiavi[i] <= p) ++i;
        int j = a;
        while (j > i && chiavi[j] >= p) --j;
        if (i >= j)
            break;
        scambia(i, j);
    }
    // The pivot goes to i, the first key above it or a itself; keys left of i are <= p, keys right
    // of it >= p.
    scambia(i, a);
    Ordina(chiavi, altro, da, i - 1);
    Ordina(chiavi, altro, i + 1, a);
}

}  // namespace

void OrdinaRapido(std::span<double> chiavi, std::span<double> altro, int da, int a) {
    if (da >= a)
        return;
    if (da < 0 || static_cast<std::size_t>(a) >= chiavi.size() || static_cast<std::size_t>(a) >= altro.size())
        throw std::out_of_range("OrdinaRapido: intervallo fuori dai vettori");
    Ordina(chiavi, altro, da, a);
}

}  // namespace velto
