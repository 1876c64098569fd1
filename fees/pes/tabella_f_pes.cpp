#include "tabella_f_pes.h"

#include <array>
#include <cmath>

#include "decimali_percentuale.h"
#include "numeri_e_stringhe.h"
#include "testo_numero.h"

namespace velto {

namespace {

constexpr int kPunti = 27;
// The last breakpoint only closes the search: an amount above 5,000,000,000
// takes the last row as it stands.
constexpr int kOltreIlLimite = kPunti - 1;

using RigaTabellaF = std::array<double, kPunti>;

// clang-format off
constexpr RigaTabellaF ImportiTabF = {
    0, 250000, 500000, 1000000, 2500000, 5000000, 10000000, 15000000, 20000000, 30000000, 40000000, 50000000,
    100000000, 200000000, 300000000, 500000000, 600000000, 700000000, 800000000, 900000000, 1000000000,
    1500000000, 2000000000, 3000000000, 4000000000, 5000000000, 5000000001};

// Per mille of each breakpoint, one row per class; classes 1 and 2 share the first.
constexpr std::array<RigaTabellaF, 8> PerMilleTabF = {{
    {0, 23.8, 15.68, 12.6, 10.22, 7.84, 6.3, 5.88, 5.46, 5.04, 4.76, 4.48, 3.36, 2.24, 1.96, 1.68, 1.671, 1.612, 1.566, 1.527, 1.51, 1.395, 1.325, 1.229, 1.162, 1.115, 1.115},
    {0, 25.2, 16.8, 13.44, 10.92, 8.4, 6.72, 6.3, 5.88, 5.46, 5.04, 4.76, 4.2, 3.5, 3.08, 2.8, 2.676, 2.584, 2.508, 2.444, 2.416, 2.213, 2.128, 1.996, 1.873, 1.792, 1.792},
    {0, 18.2, 11.2, 8.96, 7.28, 5.6, 4.48, 4.2, 3.92, 3.64, 3.36, 3.22, 2.8, 2.38, 2.24, 1.96, 1.876, 1.822, 1.764, 1.736, 1.68, 1.582, 1.548, 1.484, 1.391, 1.313, 1.313},
    {0, 26.6, 16.8, 14, 10.92, 7.7, 5.6, 4.76, 4.48, 4.2, 3.64, 3.36, 2.8, 2.24, 1.96, 1.68, 1.68, 1.68, 1.68, 1.68, 1.68, 1.68, 1.68, 1.68, 1.68, 1.68, 1.68},
    {0, 12.6, 8.26, 7.56, 6.3, 5.32, 4.9, 4.62, 4.48, 4.2, 4.06, 3.78, 3.08, 2.38, 2.24, 1.96, 1.876, 1.822, 1.764, 1.736, 1.68, 1.582, 1.548, 1.484, 1.391, 1.313, 1.313},
    {0, 12.6, 8.54, 7.28, 5.74, 4.9, 3.78, 3.5, 3.36, 3.08, 2.94, 2.66, 1.96, 1.4, 1.19, 1.05, 0.945, 0.861, 0.84, 0.798, 0.777, 0.735, 0.63, 0.525, 0.462, 0.42, 0.42},
    {0, 14, 9.1, 8.26, 6.86, 5.6, 4.76, 4.62, 4.34, 3.92, 3.64, 3.36, 2.8, 2.24, 1.96, 1.68, 1.671, 1.612, 1.566, 1.527, 1.51, 1.395, 1.325, 1.229, 1.162, 1.115, 1.115},
    {0, 16.8, 10.78, 10.08, 8.4, 7, 6.3, 5.74, 5.6, 5.32, 5.18, 4.9, 4.2, 3.5, 3.08, 2.8, 2.73, 2.604, 2.545, 2.517, 2.324, 2.209, 2.049, 1.937, 1.856, 1.792, 1.792},
}};

// The raising factors of the decrees after 1965, applied in this order; the
// 1987 one is 1.0 above 5,000,000,000 Lire.
constexpr std::array<double, 4> FattoriPeriodoTabF = {1.3225, 1.15, 1.2, 1.2};
// clang-format on

constexpr RigaTabellaF kRigaVuota{};

const RigaTabellaF& RigaDellaClasse(int classe) {
    if (classe < 1 || classe > 9)
        return kRigaVuota;
    return PerMilleTabF[classe <= 2 ? 0 : classe - 2];
}

}  // namespace

void TabellaFPES(double& importo, int periodo, int classe, double& perc) {
    importo = std::fabs(importo);
    int i = 0;  // from 0: the breakpoint A(i + 1)
    while (i < kOltreIlLimite && importo > ImportiTabF[i]) ++i;
    if (i == 0) {  // no amount (never asked): no segment before the first breakpoint
        perc = 0;
        return;
    }
    const RigaTabellaF& riga = RigaDellaClasse(classe);
    double c = 1;
    for (int k = 1; k < periodo && k <= 4; ++k) c *= (k == 4 && i == kOltreIlLimite) ? 1.0 : FattoriPeriodoTabF[k - 1];
    if (i == kOltreIlLimite) {
        perc = c * riga[i] / 10;
        return;
    }
    const double basso = c * riga[i - 1];
    const double alto = c * riga[i];
    perc = (basso - (basso - alto) * (importo - ImportiTabF[i - 1]) / (ImportiTabF[i] - ImportiTabF[i - 1])) / 10;
}

void PercentualeTabellaFPES(std::string_view classe, int periodo, double& importo, double& perc, std::string& testo,
                            std::int16_t decimaliTabelle) {
    if (importo == 0) {
        perc = 0;
        testo = "0 %";
        return;
    }
    // A class text beyond the table's nine (never in a case that reads) has no row.
    const double numero = Val(classe);
    TabellaFPES(importo, periodo, numero >= 1 && numero <= 9 ? static_cast<int>(numero) : 0, perc);
    std::int16_t decimali = 0;
    DecimaliPercentuale(importo, decimali, decimaliTabelle);
    FormattaNumero(perc, testo, decimali);
    testo += "%";
}

}  // namespace velto
