#pragma once
// A condition-survey case as its file holds it: the quantities surveyed, the
// month of the service (the fee is revalued from January 1993 to it) and the
// increase for road frontages being widened. None of them is money: a Lire
// case and its Euro twin hold the same values.
#include <cstdint>

#include "record_acconti.h"

namespace velto {

struct CasoSTC {
    std::int32_t SuperficieIncarico = 0;  // square metres concerned by the assignment
    std::int32_t NumeroPartite = 0;       // land-register parcels
    std::int32_t NumeroMappali = 0;       // map lots
    std::int32_t VolumeAbitazioni = 0;    // buildings for dwellings or offices, cubic metres
    std::int32_t SuperficieAgricola = 0;  // agricultural buildings, square metres
    std::int16_t AnnoPrestazione = 1999;
    std::int16_t MesePrestazione = 6;
    double MaggiorazioneFronti = 0;  // 0.25 when the increase applies, else 0
    RecordAcconti Acconti;
};

}  // namespace velto
