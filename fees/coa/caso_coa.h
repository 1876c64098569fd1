#pragma once
// An administrative-testing case (fee code "COA") as its file holds it: the
// tariff period, the tested works amount, the kind of testing, the increase
// for testing during construction and the pages of the revised accounting.
#include <cstdint>

#include "record_acconti.h"

namespace velto {

struct CasoCOA {
    // Decree code: 3 D.M. 13-04-1976, 4 D.M. 29-06-1981, 5 D.M. 11-06-1987.
    std::int16_t PeriodoCOA = 5;
    // Whole Lire in INP_COA.DAP, Euro with two decimals in INP_COA_E.DAP.
    double ImportoCOA = 0;
    // 1 administrative testing, 2 certificate of regular execution.
    std::int16_t TipoCOA = 1;
    // Percent, 0 to 30; 0 for a certificate.
    double MaggiorazioneCOA = 0;
    // Pages (facciate) of the revised accounting documents; 0 for a certificate.
    std::int16_t PagineCOA = 0;
    RecordAcconti Acconti;  // second line of the file
};

}  // namespace velto
