#pragma once
// The loads on the free edge of a cantilever, per metre of edge: the parapet
// weight (kg/m) and the couple of the push on the railing (kg x m / m), as
// the end-load dialog computes them into its locked boxes.
#include <array>

namespace velto {

// Parapet options 1 to 8 (kg/m); option 0 is the typed weight.
inline constexpr int kPesiParapetto[] = {10, 18, 110, 130, 170, 280, 260, 250};
// Push on the railing of public premises and of dwellings (kg per m).
inline constexpr int kSpintaPubblico = 120;
inline constexpr int kSpintaAbitazione = 80;

// `opzione`: the selected optCARICO, 0 to 8, or -1 for none; `dfParapetto`
// counts with option 0.
double PesoParapetto(int opzione, double dfParapetto);

// `opzione`: the selected optSpinta, 1 to 3, or 0 for none; `dfCorrimano`
// holds boxes 1 to 3 (handrail heights in m, box 3 the typed couple).
double CoppiaSpinta(int opzione, const std::array<double, 3>& dfCorrimano);

}  // namespace velto
