#pragma once
// The two quantities the lattice-floor window keeps up to date while the
// user edits the floor: its self-weight (kg/m2), written into the first
// load box, and whether a storey's floor is thinner than the law allows for
// its span. The arguments are the texts of the slab and block lists.
#include <string_view>

#include "nervatura.h"

namespace velto {

enum class Posizione { diPiano, diCopertura };

// Slab 25 x s, blocks c x P x h (c 0.76 for one joist, 0.52 for two), ribs
// Hr x 2 x w x 0.25 (w 15 or 30, Hr the number of the block code's last two
// characters), summed in that order and rounded up to a multiple of 5:
// slab "5", "R 38 x 20", one joist: 328.2 -> 330.
double CalcolaPesoProprio(std::string_view solettina, std::string_view tavellone, Nervatura schema);

// A storey's floor ("di Piano") whose height s + h is below
// luce (m) x 100 x 1.05 / 25 (cm); equality is enough, a roof never warns.
bool AltezzaInsufficiente(std::string_view solettina, std::string_view tavellone, double luce, Posizione posizione);

}  // namespace velto
