/*
 * Reads and writes the REDDITI.PER case file and computes an INARCASSA pension from 17 yearly
 * incomes. The seniority picks a window of years through FinestraPerAnzianita, and
 * CalcolaRedditoMedio averages the best capped and revalued incomes in that window.
 * TerminiPensione then splits the mean across four income bands, each with its own yearly and
 * daily rate, and CalcolaPensione adds up the terms.
 */
#include "pensione_inarcassa.h"

#include <algorithm>
#include <functional>

#include "file_dati.h"
#include "numeri_e_stringhe.h"

namespace velto {

namespace {

// clang-format off
constexpr std::array<double, kAnniRedditi> kMassimali = {
    55200000, 63500000, 70200000, 76200000, 80800000, 84500000, 88700000, 94100000, 100100000,
    105500000, 109900000, 114200000, 120400000, 125100000, 127200000, 129500000, 131600000};
// There is one factor per year, in the same order as kMassimali. The factors fall to 1 for the
// last year.
constexpr std::array<double, kAnniRedditi> kRivalutazione = {
    2.0531, 1.8906, 1.7819, 1.7031, 1.6227, 1.5221, 1.4346, 1.3482, 1.2791,
    1.2275, 1.181, 1.121, 1.0789, 1.0605, 1.0418, 1.0256, 1};

struct Fascia {
    double inizio;
    double aliquotaAnno;    // percent
    double aliquotaGiorno;  // percent
};
// The band starts must rise, because each band ends where the next one begins.
constexpr std::array<Fascia, 4> kFasce = {{
    {0,         2,    0.00555},
    {67400000,  1.71, 0.00475},
    {101400000, 1.43, 0.003972},
    {118400000, 1.14, 0.003167},
}};
// clang-format on

}  // namespace

void LeggiRedditi(const std::filesystem::path& file, CasoRedditi& caso, VociDanneggiate& danneggiate) {
    caso.redditi.clear();
    LetturaDati dati(file, Origine::Programma);
    for (std::string* testo : {&caso.testata.data1, &caso.testata.data2, &caso.testata.codice})
        danneggiate.Leggi(dati, [&] { *testo = dati.testo(); });
    danneggiate.Leggi(dati, [&] { caso.testata.numero = dati.intero(); });
    // Reading stops at the end of the data, at the end of the file, or after 17 incomes. The slot
    // is added before the read, so an income that fails stays as an empty optional in its
    // position.
    while (!dati.esaurito() && !dati.fineFile() && caso.redditi.size() < kAnniRedditi) {
        std::optional<double>& reddito = caso.redditi.emplace_back();
        danneggiate.Leggi(dati, [&] { reddito = dati.reale(0, kRedditoMassimo); });
    }
}

void ScriviRedditi(const std::filesystem::path& file, const TestataRedditi& testata,
                   const std::array<double, kAnniRedditi>& redditi) {
    ScritturaDati dati(file);
    dati.record(
        {testata.data1, testata.data2, testata.codice, Voce::Intero(static_cast<std::int16_t>(testata.numero))});
    for (double reddito : redditi) dati.record({reddito});
    dati.salva();
}

// For example, 14.7 years gives {2, 12}, 8.5 years gives {0, 8}, and 17 or more years gives {5,
// 12}. Fractions of a year are truncated.
FinestraAnni FinestraPerAnzianita(double anni) {
    if (anni >= kAnniRedditi)
        return {5, 12};
    const int intero = static_cast<int>(anni);
    if (intero >= 12)
        return {intero - 12, 12};
    return {0, intero};
}

double CalcolaRedditoMedio(const std::array<double, kAnniRedditi>& redditi, FinestraAnni finestra) {
    if (finestra.media <= 0)
        return 0;  // no seniority: no year to average
    std::array<double, kAnniRedditi> rivalutati{};
    for (int i = 0; i < kAnniRedditi; ++i)
        rivalutati[i] = (redditi[i] < kMassimali[i] ? redditi[i] : kMassimali[i]) * kRivalutazione[i];
    const int anni = finestra.scartati + finestra.media;
    // Only the window's years are sorted, in descending order. Summing the first `media` of them
    // therefore drops the `scartati` lowest; for {2, 12}, the top 12 of the first 14 years are
    // kept.
    std::sort(rivalutati.begin(), rivalutati.begin() + anni, std::greater<>());
    double somma = 0;
    for (int i = 0; i < finestra.media; ++i) somma += rivalutati[i];
    return somma / finestra.media;
}

std::array<double, 4> TerminiPensione(double redditoMedio, double anni, double giorni) {
    std::array<double, 4> termini{};
    // The loop stops at the first band whose start is not below the mean, which leaves that band's
    // term and all later terms at 0.
    for (std::size_t b = 0; b < kFasce.size() && redditoMedio > kFasce[b].inizio; ++b) {
        const double quota = anni * kFasce[b].aliquotaAnno / 100 + giorni * kFasce[b].aliquotaGiorno / 100;
        // The last band has no upper bound and so runs up to the mean. For example, a mean of
        // 80,000,000 with 20 years gives 0.4 × 67,400,000 for band 0 and 0.342 × 12,600,000 for
        // band 1.
        const double fine = b + 1 < kFasce.size() ? kFasce[b + 1].inizio : redditoMedio;
        const double ampiezza = (redditoMedio < fine ? redditoMedio : fine) - kFasce[b].inizio;
        termini[b] = TagliaImporto(quota * ampiezza);
    }
    return termini;
}

double CalcolaPensione(double redditoMedio, double anni, double giorni) {
    const std::array<double, 4> termini = TerminiPensione(redditoMedio, anni, giorni);
    return termini[0] + termini[1] + termini[2] + termini[3];
}

}  // namespace velto
