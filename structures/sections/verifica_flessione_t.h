#pragma once
// Bending check of a rectangular, T, inverted-T or double-T reinforced-concrete
// section by the allowable-stress method (n = 15, concrete without tension).
//
//   Dati (at least 24 entries, 1 to 23 read, never changed):
//     1 B1 top flange width, 2 bw web width, 3 B2 bottom flange width,
//     4 H height, 5 s1 top flange thickness, 6 s2 bottom flange thickness,
//     5 + 2i area and 6 + 2i depth below the top edge of bar layer i (1..8),
//     23 M moment in kg·cm, positive when it stretches the bottom fibres.
//   Risultati (at least 14 entries): 0 status, then only for status 0:
//     1 depth of the neutral axis, 2 and 3 concrete stress at the top and
//     bottom edge (compression negative, 0 when stretched), 3 + i steel
//     stress of layer i, 12 largest stress >= 0, 13 most negative (or 0).
//   Status: 0 computed, 1 geometry not acceptable (or an entry not finite,
//   or a layer at a negative depth), 2 no reinforcement, 3 a layer of bars
//   within 2 cm of an edge (at depth 0 too), 4 a negative area. On a
//   refusal entries 1 to 13 keep what they held: the floor designs read
//   them after a refusal.
#include <span>

namespace velto {

inline constexpr int kVociDatiSezioneT = 24;
inline constexpr int kVociRisultatiSezioneT = 14;

// Throws std::invalid_argument when an array is shorter than the layout.
void VerificaFlessioneSezioneT(std::span<const double> Dati, std::span<double> Risultati);

// The verdict on computed results: both edge stresses of the concrete and the
// largest steel tension strictly below their allowable stresses. Compressed
// steel is not compared.
bool SezioneTVerificata(std::span<const double> Risultati, double TensAmmCls, double TensAmmAcciaio);

}  // namespace velto
