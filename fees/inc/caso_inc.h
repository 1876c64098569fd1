#pragma once
// A chief-engineer case (fee code "INC") as its file holds it: the kind of
// statement, up to twenty lots and twenty items. An item is one tariff
// period of one lot; the items of a lot are consecutive and carry its class
// and category.
//
// The tables are indexed from 1 as the case numbers them; UltimaVoce[0] is 0.
#include <array>
#include <cstdint>
#include <string>

#include "record_acconti.h"

namespace velto {

inline constexpr int kMassimoVociINC = 20;
inline constexpr int kMassimoPeriodiINC = 2;  // per lot: periods 4 and 5

struct VoceINC {
    // One character each: "1" to "9"; a letter, a blank for classes 5 and 8;
    // the period "4" or "5" (a blank in an item whose lot took no period).
    std::string ClasseVoce = " ";
    std::string CategoriaVoce = " ";
    std::string TariffaVoce = " ";
    double ImportoProgetto = 0;  // whole Lire, or Euro with two decimals
    double ImportoEseguito = 0;
};

struct CasoINC {
    std::string TipoParcella = "NORMALE";  // "NORMALE", "CONSUNTIVA" or "INTERROTTA"
    std::int16_t NumeroLotti = 0;
    std::int16_t NumeroVoci = 0;
    std::array<VoceINC, kMassimoVociINC + 1> Voci{};
    std::array<std::int16_t, kMassimoVociINC + 1> NumeroPeriodi{};
    std::array<std::int16_t, kMassimoVociINC + 1> UltimaVoce{};
    // Per lot and period (1, 2): the period's tariff code, 4 or 5.
    std::array<std::array<std::int16_t, kMassimoPeriodiINC + 1>, kMassimoVociINC + 1> TariffaPeriodo{};
    RecordAcconti Acconti;  // the last line of the file
};

}  // namespace velto
