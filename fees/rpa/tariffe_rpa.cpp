#include "tariffe_rpa.h"

#include "lire_euro.h"

namespace velto {

// Fills the survey tariff. In Euro, the hectare rates and section prices are converted from Lire
// by LireInEuro, while the km and benchmark prices get fixed Euro values.
TariffeRPA CompilaTariffeRPA(bool lire) {
    TariffeRPA t;
    t.NOME_SCALA = {"1:200", "1:500", "1:1.000", "1:2.000", "1:5.000", "1:10.000"};
    t.TARIFFA_ETTARO = {2855000, 1320000, 865000, 620000, 550000, 460000};
    t.SEZIONE_BASE = 30000;
    t.SEZIONE_METRO = 2500;
    if (lire) {
        t.TARIFFA_KM = {1240000, 420000};
        t.CAPISALDO = 800000;
        // The Lire tariff returns here, without conversion.
        return t;
    }
    for (double& tariffa : t.TARIFFA_ETTARO) tariffa = LireInEuro(tariffa);
    t.SEZIONE_BASE = LireInEuro(t.SEZIONE_BASE);
    t.SEZIONE_METRO = LireInEuro(t.SEZIONE_METRO);
    t.TARIFFA_KM = {640.41, 216.91};
    t.CAPISALDO = 413.17;
    return t;
}

}  // namespace velto
