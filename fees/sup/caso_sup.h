#pragma once
// A procedure-support case (fee code "SUP", Euro only): the works amounts,
// the incentive percentage with its complexity option, the manager's quota,
// the design and works-direction fee and which services are performed inside
// the administration and which outside by the professional.
//
// The case fields are the module's: CampiCasoSUP() holds them for the whole
// run; the entry and the statement read into them.
#include <cstdint>
#include <string>

#include "attivita_sup.h"
#include "record_acconti.h"

namespace velto {

struct CasoSUP {
    double ImportoBaseGara = 0;  // design works amount, base of the tender
    double ImportoEseguiti = 0;  // works executed
    // A new case shows the percentage of option 1 at a works amount of 0,
    // IncentivoSUP(0, 1): what the incentive window gives before any amount.
    double PercIncentivo = 1.5;
    std::int16_t OpzioneComplessita = 1;
    double QuotaResponsabile = 7;      // percent, for the procedure manager
    double OnorarioProgettazione = 0;  // design and works direction, net
    std::string AttivitaInterne = kNessunServizioSUP;
    std::string AttivitaEsterne = kNessunServizioSUP;
    RecordAcconti Acconti;
};

// The module's case fields (see above); a new case at program start.
CasoSUP& CampiCasoSUP();

}  // namespace velto
