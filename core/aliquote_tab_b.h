#pragma once
// Tab. B: the shares of the whole fee that belong to each partial service,
// design a to f and works direction g, h, i, l.
#include <array>
#include <cstdint>
#include <string_view>

namespace velto {

// Ten values in the order a, b, c, d, e, f, g, h, i, l (index 0 is a).
using AliquoteServizi = std::array<double, 10>;
// 1 for a service the case includes, 0 for one it leaves out.
using SceltePrestazioni = std::array<std::uint8_t, 10>;

// Writes the rates of the class and category into `aliquote` (class 7 with
// a category other than a, b, c has no set and leaves them as they were;
// a class other than "2" to "9" counts as class 1 by its category), then
// sums scelte x aliquote over a..f into `sommaProgetto` and over g..l into
// `sommaDirezione`, in that order from 0, from whatever `aliquote` holds.
void AliquoteTabB(std::string_view classe, std::string_view categoria, const SceltePrestazioni& scelte,
                  AliquoteServizi& aliquote, double& sommaProgetto, double& sommaDirezione);

}  // namespace velto
