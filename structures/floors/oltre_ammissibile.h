#pragma once
// The verdict of every check of the floor tools: a figure fails only when it
// exceeds its allowable value, equal passes. The windows' red " >" and the
// reports' marks both come from it.
//
//   if (OltreAmmissibile(sigma, sigmaAmmissibile)) ...
//
// A report comparing a failed figure with its allowable value shows the
// verdict twice: kSegnoOltre right after the figure and kNonVerificata after
// the allowable value and its unit (on their line, or under them where the
// line has no room left). A number printed by itself (NumeroStampato) ends
// with its blank, which the mark shares: " 0,5364 " is marked " 0,5364 >".
#include <string_view>

namespace velto {

constexpr bool OltreAmmissibile(double valore, double ammissibile) { return ammissibile < valore; }

inline constexpr std::string_view kSegnoOltre = " >";
inline constexpr std::string_view kNonVerificata = " NON VERIFICATA";

}  // namespace velto
