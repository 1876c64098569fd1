/*
 * Computes the D.M. 4-4-2001 Tab. A percentage from per-column coefficients. The class and
 * category select a column, the Lire amount is held to the bounds V, and 10^a × V^b + c gives the
 * percentage. The Euro form converts to whole Lire first. The text form adds the decimals of
 * DecimaliPercentuale and the formatting of FormattaNumero.
 */
#include "tabella_a_2001.h"

#include "classe_categoria.h"
#include "decimali_percentuale.h"
#include "lire_euro.h"
#include "testo_numero.h"

#include <array>
#include <cmath>

namespace velto {

namespace {

struct Coefficienti {
    double a, b, c;
};

// Tab. A of D.M. 4-4-2001: percentage = 10^a x V^b + c, by column (see
// classe_categoria.h).
constexpr std::array<Coefficienti, kColonneTariffa> CoefficientiTabA2001 = {{
    {3.796119632, -0.362475797, 2.3301},  // 1/a
    {3.756586012, -0.348087186, 2.7961},  // 1/b
    {4.129804521, -0.380099837, 2.9689},  // 1/c
    {4.32965606, -0.389989558, 3.6743},   // 1/d
    {4.555142495, -0.404028835, 4.806},   // 1/e
    {4.068245092, -0.384364863, 2.5425},  // 1/f
    {4.340653828, -0.403538467, 2.9689},  // 1/g
    {4.087647772, -0.400979213, 1.7658},  // 2/a
    {4.198259504, -0.403915538, 2.1193},  // 2/b
    {4.719930875, -0.447571561, 2.403},   // 2/c
    {4.315359685, -0.411007347, 2.3301},  // 3/a
    {4.291209646, -0.404084946, 2.6138},  // 3/b
    {4.388670541, -0.400978556, 3.5316},  // 3/c
    {3.677382095, -0.341545259, 2.9689},  // 4/a
    {3.73404152, -0.357907439, 2.2603},   // 4/b
    {3.556524445, -0.348185613, 1.9085},  // 4/c
    {4.494862399, -0.451353517, 2},       // 5
    {3.03883896, -0.295271914, 2.1335},   // 6/a
    {3.575655954, -0.330735265, 3.0655},  // 6/b
    {3.353747178, -0.331162187, 1.8197},  // 7/a
    {3.204618336, -0.305298293, 2.4411},  // 7/b
    {3.450208659, -0.322882079, 2.7866},  // 7/c
    {3.857138585, -0.368145778, 2.3316},  // 8
    {3.853916919, -0.380316864, 1.7151},  // 9/a
    {4.024535343, -0.37262385, 3.0703},   // 9/b
    {4.102953975, -0.373055082, 3.6394},  // 9/c
}};

}  // namespace

void PercentualeTabA2001(double& importo, std::string_view classe, std::string_view categoria, double& perc) {
    // The absolute value is written back to the caller's variable.
    importo = std::fabs(importo);
    const auto colonna = ColonnaClasseCategoria(classe, categoria);
    // An unknown class and category take all zeros, so the result is 10^0 × V^0 + 0 = 1.
    const Coefficienti k = colonna ? CoefficientiTabA2001[*colonna] : Coefficienti{0, 0, 0};
    // Example: 30,000,000 Lire is raised to V = 50,000,000. 2,000,000,000 Lire stays as it is, or
    // becomes 1,000,000,000 for class 5.
    double v;
    if (importo <= 50'000'000)
        v = 50'000'000;
    else if (importo <= 1'000'000'000)
        v = importo;
    else if (classe == "5")
        v = 1'000'000'000;
    else
        v = importo <= 100'000'000'000 ? importo : 100'000'000'000;
    // Every b in the table is negative, so the percentage falls as V grows, towards c.
    perc = std::pow(10.0, k.a) * std::pow(v, k.b) + k.c;
}

void PercentualeTabA2001Euro(double importo, std::string_view classe, std::string_view categoria, double& perc) {
    // std::round rounds halves away from zero. It works on a local copy, so the caller's Euro
    // amount is not altered.
    double lire = std::round(importo * kLirePerEuro);
    PercentualeTabA2001(lire, classe, categoria, perc);
}

void PercentualeTabA2001Testo(std::string_view classe, std::string_view categoria, double& importo, double& perc,
                              std::string& testo, std::int16_t decimaliTabelle) {
    if (importo == 0) {
        perc = 0;
        testo = "0 %";
        return;
    }
    PercentualeTabA2001(importo, classe, categoria, perc);
    std::int16_t decimali = 0;
    // The decimals are chosen from the amount made absolute by the call above.
    DecimaliPercentuale(importo, decimali, decimaliTabelle);
    // `perc` is passed by reference and takes the value shown.
    FormattaNumero(perc, testo, decimali);
    testo += "%";
}

}  // namespace velto
