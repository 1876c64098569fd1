#pragma once
// The fees of the five site-safety services, each printed under its title:
// services 1, 2 and 4 charged on the larger of design and executed amount
// (design phase), services 3 and 5 on the executed amount (execution
// phase), with the minimum fee of the service when the items earn less.
// Every routine takes the statement's state (stato_parcella_sic.h), filled
// by the statement, and sets `onorario` to the service's fee; with an empty
// title (no item selects the service) it prints nothing and leaves it.
//
// Each routine computes the fee first and decides the minimum, then
// computes again and prints the items. A printed fee is the sum of its
// printed lines: whole Lire, or Euro cut to the cent line by line.
#include <string>

#include "stato_parcella_sic.h"

namespace velto {

// Design phase: services 1, 2, 4.
void OnorarioFaseProgettoSIC(StatoParcellaSIC& stato, const std::string& titolo, int servizio, double aliquota,
                             double& onorario);

// The minimum fee of the service the title names, when the coefficient
// times it is strictly above `onorario`: prints "  ONORARIO MINIMO  " and
// its fee line, sets `onorario` to it and returns true.
bool OnorarioMinimoSIC(StatoParcellaSIC& stato, const std::string& titolo, double& onorario);

// Execution phase: services 3 and 5, their percentages taken on the
// lotto's executed base and named with it. The minimum applies in full
// ("TUTTO") or prorated to the executed share ("PARTE", and "ANCORA PARTE"
// when it is above the whole-works fee).
void OnorarioFaseEsecuzioneSIC(StatoParcellaSIC& stato, const std::string& titolo, int servizio, double aliquota,
                               double& onorario);

// The fee the service would earn on the whole works: every item on the
// larger of its amounts, at the percentages of the execution phase, each
// with its own surcharge (and, for service 5, increment) factor; nothing
// printed, Euro not rounded. "SC2" and "SC1" versions.
void OnorarioComplessivoTabA2001SIC(const StatoParcellaSIC& stato, int servizio, double aliquota, double& onorario);
void OnorarioComplessivoTabASIC(const StatoParcellaSIC& stato, int servizio, double aliquota, double& onorario);

}  // namespace velto
