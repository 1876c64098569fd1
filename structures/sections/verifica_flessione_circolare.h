#pragma once
// Bending check of a solid circular or annular reinforced-concrete section by
// the allowable-stress method (n = 15, concrete without tension), with two
// rings of bars concentric with the section and two concentrated groups.
//
//   Dati (at least 12 entries, 1 to 11 read, never changed):
//     1 outer diameter D, 2 inner diameter Di (0 for a solid circle),
//     3 and 4 area and diameter of ring 1, 5 and 6 of ring 2,
//     7 and 8 area and depth below the top edge of group 1, 9 and 10 of
//     group 2, 11 M in kg·cm, positive when it stretches the bottom fibres.
//   Risultati (at least 13 entries): 0 status, then only for status 0:
//     1 depth of the neutral axis, 2 and 3 concrete stress at the top and
//     bottom edge (compression negative, 0 when stretched), 4 and 5 ring 1
//     at its top and bottom bar, 6 and 7 ring 2, 8 and 9 groups 1 and 2
//     (2 and 1 when M < 0), 10 largest stress >= 0, 11 most negative (or 0),
//     12 last position 1 to 6 among 4 to 9 holding entry 10 (0 when none).
//   Status: 0 computed (all 0 for M = 0), 1 geometry not acceptable (or an
//   entry not finite), 2 no reinforcement, 3 bars without cover. On a
//   refusal entries 1 to 12 keep what they held.
#include <span>

namespace velto {

inline constexpr int kVociDatiSezioneCircolare = 12;
inline constexpr int kVociRisultatiSezioneCircolare = 13;

// Throws std::invalid_argument when an array is shorter than the layout.
void VerificaFlessioneSezioneCircolare(std::span<const double> Dati, std::span<double> Risultati);

// The verdict on computed results: both edge stresses of the concrete below
// the allowable one, the largest tension and compression of the steel below
// the steel's; every comparison strict.
bool SezioneCircolareVerificata(std::span<const double> Risultati, double TensAmmCls, double TensAmmAcciaio);

// First moment S (compressed side positive) and second moment I of the
// cracked homogenised section about the chord of half-angle α, for the three
// regions of the trial axis: a plain segment (the solid circle, or the hole
// wholly stretched), the chord across the hole, the hole wholly compressed.
double MomentoStaticoSezioneCircolare(double alfa, double D, double A1, double A2, double A3, double A4, double d3,
                                      double d4);
double MomentoInerziaSezioneCircolare(double alfa, double D, double A1, double A2, double A3, double A4, double d3,
                                      double d4, double D1, double D2);
double MomentoStaticoSezioneAnulare(double alfa, double D, double Di, double A1, double A2, double A3, double A4,
                                    double d3, double d4);
double MomentoStaticoAnulareForoCompresso(double alfa, double D, double Di, double A1, double A2, double A3, double A4,
                                          double d3, double d4);
double MomentoInerziaSezioneAnulare(double alfa, double D, double Di, double A1, double A2, double A3, double A4,
                                    double d3, double d4, double D1, double D2);
double MomentoInerziaAnulareForoCompresso(double alfa, double D, double Di, double A1, double A2, double A3, double A4,
                                          double d3, double d4, double D1, double D2);

}  // namespace velto
