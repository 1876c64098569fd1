/*
 * Maps a bar kind and a candidate number to the area of one bar in kTabellaFerri, and maps an area
 * back to its diameter.
 */
#include "aree_ferri.h"

#include <algorithm>
#include <span>

namespace velto {

namespace {

struct TipoFerro {
    int primoCandidato;
    int ultimoCandidato;  // each candidate number has the next diameter
};

// clang-format off
constexpr std::array<TipoFerro, 5> kTipiFerro = {{
    {1, 6}, {7, 12}, {13, 19}, {1, 7}, {8, 14},
}};
// clang-format on

}  // namespace

double AreaFerro(int tipo, int k, std::string_view testo) {
    if (tipo < 1 || tipo > static_cast<int>(kTipiFerro.size()))
        return 0;
    const TipoFerro& t = kTipiFerro[tipo - 1];
    // The kind's number of candidates sets how many table entries it uses, counted from 6 mm: kind
    // 3 (13 to 19) takes seven, 6 to 18 mm.
    const auto diametri = std::span(kTabellaFerri).first(t.ultimoCandidato - t.primoCandidato + 1);
    if (testo.empty()) {
        // A k past the range keeps the largest diameter: kind 1 with k 9 becomes 6, giving
        // diametri[5], 16 mm, 2.01 cm2.
        k = std::min(k, t.ultimoCandidato);
        // A k below the kind's first candidate gives 0.
        return k >= t.primoCandidato ? diametri[k - t.primoCandidato].area : 0;
    }
    for (const Ferro& f : diametri)
        if (f.testo == testo)
            return f.area;
    return 0;
}

double DiametroDaArea(double area) {
    for (const Ferro& f : kTabellaFerri)
        if (f.area == area)
            return f.diametro;
    return 0;
}

}  // namespace velto
