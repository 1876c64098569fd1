#pragma once
// The rib scheme of the lattice floor (optSchema): one lattice joist per rib
// or two. Its value is the number of joists.
namespace velto {

enum class Nervatura { MonoTRAVE = 1, BiTRAVE = 2 };

constexpr int NumeroTravetti(Nervatura schema) { return static_cast<int>(schema); }

}  // namespace velto
