#pragma once
// The types of building works with their Tab. E coefficients of works
// accounting: the options of the statements' dialog "TIPO DI LAVORI EDILI"
// (answers "1" to "4", in this order) and, after the coefficient of all
// other works, the entries of the works-accounting utility. One table, so
// that the program never prices the same works two ways.
#include <array>

namespace velto {

struct TipoLavoriEdili {
    const char* testo;
    double coefficiente;
};

// clang-format off
inline constexpr std::array<TipoLavoriEdili, 4> kTipiLavoriEdili = {{
    {"NORMALI LAVORI EDILI",         1.00},
    {"RIPARAZIONI E TRASFORMAZIONI", 1.20},
    {"AGGIUNTE ED AMPLIAMENTI",      1.10},
    {"ORDINARIE MANUTENZIONI",       1.40},
}};
// clang-format on

// Works of classes other than I, and every works that are not building works.
inline constexpr double kCoefficienteAltriLavori = 0.70;

class LetturaDati;

// Refuses the coefficient just read from a case or from the statement's
// scratch file (ErroreFile naming the file) unless it is one of the above or
// 0, which a row without works accounting holds, and which a case entered by
// an earlier installation may hold with works accounting whose dialog was
// closed with no choice (its rows add no fee). Exact comparison: the files
// write these figures as they are.
void ControllaCoefficienteTabE(const LetturaDati& lettura, double coefficiente);

}  // namespace velto
