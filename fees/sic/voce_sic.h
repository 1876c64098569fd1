#pragma once
// One item of a site-safety service: its Tab. A percentages, its surcharge
// and increment factors, its fee in one part or, for an "SC1" lotto split at
// the 5,000,000,000 Lire threshold of period 5, in two; and the block of
// statement lines that shows how the fee was formed. Shared by the design-
// and execution-phase services and the whole-works fee (onorari_sic.h).
#include <functional>
#include <string>
#include <vector>

#include "stato_parcella_sic.h"

namespace velto {

struct ParteVoceSIC {
    double importo;  // the works amount charged at this percentage
    double percentuale;
    std::string testoPercentuale;
    double onorario = 0;
};

struct VoceSIC {
    bool scissa = false;  // "SC1" lotto above the threshold in period 5
    // The percentage lines: P1 (and P2 of a split lotto) with their texts.
    double p1 = 0, p2 = 0;
    std::string t1, t2;
    double fattoreMaggiorazione = 1;
    double fattoreIncremento = 1;  // cut to 2 decimals, as printed
    std::vector<ParteVoceSIC> parti;
    double onorario = 0;  // sum of the parts
    double base = 0;      // the lotto amount P1 (P2 of a split lotto) was taken on
};

// Item `v` (of lotto `v`) for service `servizio` charged on `importo`, its
// percentages taken on `base` (a lotto amount of the case's currency). The
// fee counts only when `importo` > 0 and the item selects the service, or
// always with `ogniVoce` (the whole-works fee). Each part's fee is cut to
// the whole lira, and with `taglia` a Euro part to the cent as printed.
VoceSIC CalcolaVoceSIC(const StatoParcellaSIC& stato, int servizio, int v, double importo, double base, double aliquota,
                       bool ogniVoce, bool taglia);

// True when item `v` selects service `servizio`.
bool VoceSelezionaSIC(const StatoParcellaSIC& stato, int servizio, int v);

// The item's block: heading, works line, percentage lines, rate line, fee
// lines. A percentage line names after " su " the amount its percentage was
// taken on, as every statement does: the lotto's base, or for a split lotto
// the threshold and then the part of the base above it (the whole base when
// it does not pass the threshold).
void StampaVoceSIC(StatoParcellaSIC& stato, int v, double importo, double aliquota, const VoceSIC& voce);

// A service's two passes over the items: the first computes the fee and
// asks `minimo` whether the minimum replaces it (then it is printed and the
// walk ends); the second computes again and prints every item that selects
// the service and has an amount. Items are charged on `importi`, their
// percentages taken on `base`(lotto). The title is printed first.
void OnorarioServizioSIC(StatoParcellaSIC& stato, const std::string& titolo, int servizio, double aliquota,
                         double& onorario, const TabellaSIC& importi, const std::function<double(int)>& base,
                         const std::function<bool(double&)>& minimo);

}  // namespace velto
