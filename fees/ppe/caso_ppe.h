#pragma once
// An expropriation-plan case: the five counts the fee is paid by and the
// advances record of the case.
#include <cstdint>

#include "record_acconti.h"

namespace velto {

struct CasoPPE {
    std::int16_t PartiteCatastali = 0;     // cadastral ownership records
    std::int16_t ParticelleCatastali = 0;  // cadastral parcels
    std::int16_t ParticelleVerbale = 0;    // parcels covered by the consistency report
    std::int16_t FabbricatiVerbale = 0;    // buildings covered by the consistency report
    std::int16_t Frazionamenti = 0;        // land subdivisions
    RecordAcconti Acconti;
};

// The case of the fee for the whole run: zero at program start, then the case
// that the last entry, statement or conversion handled. An entry without a
// saved case offers its counts again (a case just entered in Lire is offered
// for its Euro twin: counts are not money).
extern CasoPPE CasoCorrentePPE;

}  // namespace velto
