#pragma once
// The cantilever report OUT_SBALZIP.DOC: one case as the window shows it,
// captions taken from its labels.
#include <array>

#include "documento.h"
#include "voci_stampate.h"

namespace velto {

inline constexpr const char* kFileSbalzi = "OUT_SBALZIP.DOC";
inline constexpr const char* kTitoloSbalzi = " VERIFICA SICUREZZA SBALZI A PUTRELLE E LATERIZI";

struct CasoSbalzo : CasoPutrelle {
    double lunghezza = 0;                   // m
    std::array<VoceStampata, 2> estremita;  // dfCE(1), (2)
    std::array<VoceStampata, 4> risultati;  // V, M, sigma, tau
    std::array<double, 2> ammessi{};        // sigma, tau
    // In a seismic zone, the coefficients of the dialog the check read.
    bool sismico = false;
    double protezione = 1;    // I
    double riduzione = 0.33;  // psi, on the live load
};

// The lines of case `numero`, from the empty line before its number to the
// shear stress's allowable value; a load of 0 drops its line, never its
// heading. In a seismic zone the data say so, with I and psi, so that every
// figure can be worked out again from the page.
void StampaSbalzo(Documento& d, const CasoSbalzo& caso, int numero);

}  // namespace velto
