#pragma once
// Steel data of the structural tools: NP I-beams and allowable stresses of
// the steel grades (kg/cm2).
#include <string_view>

namespace velto {

struct ProfiloINP {
    double Altezza;           // h, mm
    double Larghezza;         // b, mm
    double AreaSezione;       // cm2
    double Peso;              // kg/m
    double ModuloResistenza;  // Wx, cm3
    double SpessoreAnima;     // tw, mm
    double SpessoreAla;       // tf, mm
    double MomentoInerzia;    // Jx, cm4
};

struct TensioniAmmissibili {
    double SigmaAmmissibile;
    double TauAmmissibile;
};

// The NP beam of a height text "80", "100" .. "400", compared as text; any
// other text gives a record of eight 1s.
ProfiloINP DatiProfiloINP(std::string_view altezza);

// "Fe 360", "Fe 430", "Fe 510" (exact text); any other text gives 1 and 1.
TensioniAmmissibili TensioniAcciaio(std::string_view tipo);

}  // namespace velto
