#pragma once
// The texts the lattice-floor window offers in its drop-down lists, in the
// order shown. The materials and bar tables take exactly these texts.
#include <array>
#include <span>
#include <string_view>

namespace velto {

// clang-format off
// cmbTipoDiCls: the concrete class, Rck in kg/cm2.
inline constexpr std::array<std::string_view, 4> kElencoTipoDiCls = {"250", "300", "350", "400"};
// cmbTipoDiFerro
inline constexpr std::array<std::string_view, 2> kElencoTipoDiFerro = {"Fe B 38 k", "Fe B 44 k"};
// cmbTavellone: series, width x height of the clay block in cm.
inline constexpr std::array<std::string_view, 5> kElencoTavellone = {
    "R 38 x 12", "R 38 x 16", "R 38 x 20", "R 38 x 25", "R 38 x 30"};
// cmbSolettina: the slab thickness in cm.
inline constexpr std::array<std::string_view, 4> kElencoSolettina = {"4", "5", "6", "7"};
// cmbCCM_MEZ: the moment coefficient at midspan.
inline constexpr std::array<std::string_view, 13> kElencoCoefficientiMezzeria = {
    "1 / 8", "1 / 9", "1 / 10", "1 / 11", "1 / 12", "1 / 13", "1 / 14",
    "1 / 15", "1 / 16", "1 / 18", "1 / 20", "1 / 22", "1 / 24"};
// cmbCCM_SIN, cmbCCM_DEX: the moment coefficients at the supports.
inline constexpr std::array<std::string_view, 10> kElencoCoefficientiAppoggio = {
    "1 / 12", "1 / 13", "1 / 14", "1 / 15", "1 / 16", "1 / 18", "1 / 20", "1 / 24", "1 / 30", "1 / 100"};
// cmbFERRI(1) to (5): empty lets the design choose the diameter, "0" leaves
// the bar out, a number imposes its diameter in mm. The integrative bars
// stop at 16 mm; the additional bar and the stubs at 18 mm, the largest bar
// the bar table knows.
inline constexpr std::array<std::string_view, 8> kElencoFerriIntegrativi = {
    "", "0", "6", "8", "10", "12", "14", "16"};
inline constexpr std::array<std::string_view, 9> kElencoFerriFino18 = {
    "", "0", "6", "8", "10", "12", "14", "16", "18"};
// clang-format on

// The list of cmbFERRI(tipo), tipo 1 to 5; empty for any other tipo.
constexpr std::span<const std::string_view> ElencoFerri(int tipo) {
    if (tipo == 1 || tipo == 2)
        return kElencoFerriIntegrativi;
    if (tipo >= 3 && tipo <= 5)
        return kElencoFerriFino18;
    return {};
}

}  // namespace velto
