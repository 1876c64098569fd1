/*
 * Builds the fee's rate table: the Lire values are set first, then, for Euro, each plan, elevation
 * and section rate and both count compensations are converted in place by LireInEuro.
 */
#include "tariffe_rim.h"

#include "lire_euro.h"

namespace velto {

TariffeRIM CompilaTariffeRIM(bool lire) {
    TariffeRIM t;
    t.TARIFFA_PIANTA_REG = {770, 640, 520, 390, 260, 130};
    t.TARIFFA_PIANTA_IRR = {2060, 1670, 1290, 1030, 640, 390};
    t.TARIFFA_PRO_REG = 520;
    t.TARIFFA_PRO_IRR = 1720;
    t.TARIFFA_SEZ_REG = 50;
    t.TARIFFA_SEZ_IRR = 90;
    t.COMPENSO_PIANO = 42950;
    t.COMPENSO_PROSPETTO = 42950;
    // In Lire the table goes back unconverted.
    if (lire)
        return t;
    for (double& tariffa : t.TARIFFA_PIANTA_REG) tariffa = LireInEuro(tariffa);
    for (double& tariffa : t.TARIFFA_PIANTA_IRR) tariffa = LireInEuro(tariffa);
    for (double* tariffa : {&t.TARIFFA_PRO_REG, &t.TARIFFA_PRO_IRR, &t.TARIFFA_SEZ_REG, &t.TARIFFA_SEZ_IRR,
                            &t.COMPENSO_PIANO, &t.COMPENSO_PROSPETTO})
        *tariffa = LireInEuro(*tariffa);
    return t;
}

}  // namespace velto
