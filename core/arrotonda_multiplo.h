#pragma once
// Rounding of a whole amount to a multiple of a step.

namespace velto {

// `valore` := the multiple of `passo` nearest to it, an exact half going
// down (toward the smaller value). Meant for whole amounts and steps 10^k or
// 5 x 10^k (1235 to 10 -> 1230, 1234 to 5 -> 1235, 123760 to 500 -> 124000);
// any other finite value and step follow the same rule. A step of 0, or a
// value or step that is not finite, leaves `valore` unchanged.
void ArrotondaAMultiplo(double& valore, double passo);

}  // namespace velto
