#include "aliquote_tab_b.h"

namespace velto {

namespace {

// Rate sets of Tab. B in the order a, b, c, d, e, f, g, h, i, l; each sums to 1.
constexpr std::array<AliquoteServizi, 12> kInsiemiTabB = {{
    {{0.10, 0.02, 0.25, 0.10, 0.15, 0.03, 0.25, 0, 0.03, 0.07}},      // 1 with category a, b, c or d
    {{0.08, 0.02, 0.28, 0.08, 0.04, 0.05, 0.35, 0, 0.03, 0.07}},      // 1 with category f or g
    {{0.12, 0.02, 0.28, 0.08, 0.20, 0.03, 0.20, 0, 0.02, 0.05}},      // 1 with any other category (e)
    {{0.12, 0.03, 0.22, 0.10, 0.08, 0.10, 0.15, 0, 0.15, 0.05}},      // 2 and 3, any category
    {{0.08, 0.02, 0.18, 0.07, 0.05, 0.10, 0.20, 0, 0.20, 0.10}},      // 4, any category
    {{0.12, 0.03, 0.30, 0.07, 0.08, 0, 0.15, 0.12, 0.13, 0}},         // 5
    {{0.07, 0.03, 0.15, 0.12, 0.10, 0.08, 0.25, 0, 0.05, 0.15}},      // 6, any category
    {{0.04, 0.01, 0.15, 0.05, 0.15, 0.10, 0.30, 0, 0.05, 0.15}},      // 7 with category a
    {{0.055, 0.015, 0.135, 0.045, 0.15, 0.10, 0.30, 0, 0.05, 0.15}},  // 7 with category b
    {{0.07, 0.02, 0.12, 0.04, 0.15, 0.10, 0.30, 0, 0.05, 0.15}},      // 7 with category c
    {{0.10, 0.03, 0.15, 0.05, 0.12, 0.10, 0.25, 0, 0.05, 0.15}},      // 8
    {{0.07, 0.03, 0.20, 0.05, 0.20, 0.10, 0.20, 0, 0.10, 0.05}},      // 9, any category
}};

// Set of a class and category; -1 for class 7 with a category other than a,
// b, c. A class other than "2" to "9" counts as class 1.
int InsiemeTabB(std::string_view classe, std::string_view categoria) {
    if (classe == "2" || classe == "3")
        return 3;
    if (classe == "4")
        return 4;
    if (classe == "5")
        return 5;
    if (classe == "6")
        return 6;
    if (classe == "7") {
        if (categoria == "a")
            return 7;
        if (categoria == "b")
            return 8;
        if (categoria == "c")
            return 9;
        return -1;
    }
    if (classe == "8")
        return 10;
    if (classe == "9")
        return 11;
    if (categoria == "a" || categoria == "b" || categoria == "c" || categoria == "d")
        return 0;
    if (categoria == "f" || categoria == "g")
        return 1;
    return 2;
}

}  // namespace

void AliquoteTabB(std::string_view classe, std::string_view categoria, const SceltePrestazioni& scelte,
                  AliquoteServizi& aliquote, double& sommaProgetto, double& sommaDirezione) {
    if (const int insieme = InsiemeTabB(classe, categoria); insieme >= 0)
        aliquote = kInsiemiTabB[insieme];
    sommaProgetto = 0;
    for (std::size_t i = 0; i < 6; ++i) sommaProgetto += scelte[i] * aliquote[i];
    sommaDirezione = 0;
    for (std::size_t i = 6; i < 10; ++i) sommaDirezione += scelte[i] * aliquote[i];
}

}  // namespace velto
