#pragma once
// The cantilever report OUT_SBALZIP.DOC: one case as the window shows it,
// captions taken from its labels.
#include <array>
#include <string>

#include "documento.h"
#include "voci_stampate.h"

namespace velto {

inline constexpr const char* kFileSbalzi = "OUT_SBALZIP.DOC";
inline constexpr const char* kTitoloSbalzi = " VERIFICA SICUREZZA SBALZI A PUTRELLE E LATERIZI";

struct CasoSbalzo {
    double lunghezza = 0;  // m
    double altezza = 0;    // cm
    std::string putrella, acciaio, tavellone;
    std::array<VoceStampata, 6> ripartiti;  // dfCR(1) to (6)
    std::array<VoceStampata, 2> diretti;    // dfCD(1), (2)
    std::array<VoceStampata, 2> estremita;  // dfCE(1), (2)
    std::array<VoceStampata, 4> risultati;  // V, M, sigma, tau
    std::array<double, 2> ammessi{};        // sigma, tau
};

// Lines 1 to 19 of case `numero`; a load of 0 drops its line, never its
// heading.
void StampaSbalzo(Documento& d, const CasoSbalzo& caso, int numero);

}  // namespace velto
