/*
 * Reads the six-character service flag of the SUP fee and totals the aliquots of the services it
 * marks. The design total uses services 0, 1 and 5, the works-direction total uses 2, 3 and 4, and
 * the overall total uses all six. It also derives the incentive factor from the amount's size band
 * and the chosen option.
 */
#include "attivita_sup.h"

#include <initializer_list>

namespace velto {

namespace {

// Each index is counted only when the flag marks it '1'. An index outside the flag is treated as
// not performed.
double Somma(const std::string& flag, std::initializer_list<int> servizi) {
    int somma = 0;
    for (const int i : servizi)
        if (ServizioSvolto(flag, i))
            somma += kServiziSUP[i].aliquota;
    return somma;
}

// Upper bounds of the size bands and their aliquots, in hundredths: the
// percentage is worked in whole hundredths so that 0.60 + 0.75 is exactly
// the double of 1.35.
struct Fascia {
    double finoA;
    int aliquota;
};
// clang-format off
constexpr Fascia kFasce[] = {
    {154937.07, 75},
    {774685.35, 70},
    {5164568.99, 65},
    {25822844.95, 60},
};
// clang-format on
constexpr int kUltimaFascia = 50;

}  // namespace

// A valid flag has exactly ServiziSUP characters, and each character is '0' or '1'.
bool FlagServiziValidi(const std::string& flag) {
    if (flag.size() != ServiziSUP)
        return false;
    for (const char c : flag)
        if (c != '0' && c != '1')
            return false;
    return true;
}

bool ServizioSvolto(const std::string& flag, int indice) {
    // The index is checked against the flag's actual length, so a short or empty flag gives false
    // rather than being read out of range.
    return indice >= 0 && static_cast<std::size_t>(indice) < flag.size() && flag[indice] == '1';
}

double AliquotaTotaleSUP(const std::string& flag) { return Somma(flag, {0, 1, 2, 3, 4, 5}); }

double AliquotaProgettazioneSUP(const std::string& flag) { return Somma(flag, {0, 1, 5}); }

double AliquotaDirezioneLavoriSUP(const std::string& flag) { return Somma(flag, {2, 3, 4}); }

double IncentivoSUP(double importo, std::int16_t opzione) {
    // Option 4 returns a fixed factor of 1.5 that does not depend on the amount.
    if (opzione == 4)
        return 1.5;
    int centesimi = kUltimaFascia;
    for (const Fascia& fascia : kFasce) {
        // A band bound belongs to the lower band. An amount of 154,937.07 takes 75, while anything
        // above the last bound keeps 50.
        if (importo <= fascia.finoA) {
            centesimi = fascia.aliquota;
            break;
        }
    }
    // For example, an amount of 500,000 with option 2 falls in the 70 band. Adding 65 gives 135
    // hundredths, which is a factor of 1.35.
    switch (opzione) {
    case 1: centesimi += 75; break;
    case 2: centesimi += 65; break;
    case 3: centesimi += 50; break;
    default: break;
    }
    // Only at the end are the whole hundredths turned into a factor.
    return centesimi / 100.0;
}

}  // namespace velto
