#pragma once
// The steel-beam floor report OUT_SOLAI.DOC: one case as the window shows
// it, captions taken from its labels.
#include <array>
#include <string>

#include "documento.h"
#include "voci_stampate.h"

namespace velto {

inline constexpr const char* kFileSolai = "OUT_SOLAI.DOC";
inline constexpr const char* kTitoloSolai = " VERIFICA SICUREZZA SOLAIO PUTRELLE E LATERIZI";

struct CasoSolaio : CasoPutrelle {
    double luce = 0;                        // m
    std::string posizione;                  // "di Piano" or "di Copertura"
    double incastro = 0, mezzeria = 0;      // the moment coefficients: q Lc2 / coefficient
    double luceDiCalcolo = 0;               // Lc, m
    std::array<VoceStampata, 6> risultati;  // V, M, sigma, tau, f_tot, f_perm
    std::array<double, 4> ammessi{};        // sigma, tau, f_tot, f_perm
};

// The empty line, the number and the data of case `numero` (the position,
// the moment coefficients and the span of calculation among them, so that
// every figure can be worked out again from the page), the loads that are
// not 0 under their headings, the results, each stress and deflection over
// its allowable value.
void StampaSolaio(Documento& d, const CasoSolaio& caso, int numero);

}  // namespace velto
