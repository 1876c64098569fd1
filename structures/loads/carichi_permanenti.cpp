/*
 * Gives each panel of the permanent-load dialog its item in kg/m2. Options with a fixed load read
 * a table. Per-centimetre options multiply a rate by their own box. Typed options take the box as
 * it is. Computed and typed figures pass through Intero, and table values are returned as they
 * stand. An option outside a panel's range gives 0, except for snow, whose altitude and slope
 * terms still count with no zone.
 */
#include "carichi_permanenti.h"

#include <cstdint>
#include <string>

#include "testo_numero.h"

namespace velto {

namespace {

// The dialog writes an item as the whole number FormattaNumero shows.
double Intero(double valore) {
    std::string testo;
    FormattaNumero(valore, testo, static_cast<std::int16_t>(0));
    return valore;
}

}  // namespace

double CaricoNeve(int optNeve, double dfAltezza, double dfInclinazione) {
    const double zona = optNeve == 1 ? 90 : optNeve == 2 ? 60 : 0;
    // Each excess counts only above its threshold: zone 1, 500 m and 30 degrees give (90 + 0.15 x
    // 200) x (1 - 0.025 x 10) = 120 x 0.75 = 90.
    const double altezza = dfAltezza > 300 ? dfAltezza - 300 : 0;
    const double inclinazione = dfInclinazione > 20 ? dfInclinazione - 20 : 0;
    return Intero((zona + 0.15 * altezza) * (1 - 0.025 * inclinazione));
}

double CaricoManto(int optManto, double dfManto) {
    if (optManto >= 0 && optManto <= 7)
        return kCarichiManto[optManto];
    return Intero(optManto == 8 ? dfManto : 0);
}

double CaricoMassetto(int optMassetto, const std::array<double, 5>& dfMassetto) {
    if (optMassetto >= 0 && optMassetto <= 3)
        return Intero(kCarichiMassettoPerCm[optMassetto] * dfMassetto[optMassetto]);
    return Intero(optMassetto == 4 ? dfMassetto[4] : 0);
}

double CaricoSoffitto(int optSoffitto, const std::array<double, 4>& dfIntonaco) {
    switch (optSoffitto) {
    case 0: return Intero(20 * dfIntonaco[0]);
    case 1: return Intero(12 * dfIntonaco[1]);
    case 2:
    case 3:
    case 4: return kCarichiSoffitto[optSoffitto - 2];
    case 5: return Intero(dfIntonaco[3]);
    default: return 0;
    }
}

std::optional<double> CaricoTramezzi(int optTramezzi, const std::array<double, 5>& dfTramezzi) {
    if (optTramezzi == 1) {
        // The negated test also rejects a NaN area, so no division by zero or by a negative area
        // is made, and the caller keeps the item.
        if (!(dfTramezzi[4] > 0))
            return std::nullopt;
        return Intero(dfTramezzi[1] * 1.5 * dfTramezzi[2] * dfTramezzi[3] / dfTramezzi[4]);
    }
    return Intero(optTramezzi == 2 ? dfTramezzi[0] : 0);
}

double CaricoImpermeabilizzazione(int optImper, double dfImper) {
    if (optImper == 0)
        return 25;
    if (optImper == 1)
        return 10;
    return Intero(optImper == 2 ? dfImper : 0);
}

double CaricoPavimentazione(int optPAV, double dfPavimento) {
    // Checked before the table, because the table's entry for option 13 is 0.
    if (optPAV == kAltroPavimento)
        return Intero(dfPavimento);
    return optPAV >= 0 && optPAV <= 16 ? kCarichiPavimentazione[optPAV] : 0;
}

}  // namespace velto
