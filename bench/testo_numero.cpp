// FormattaNumero over a spread of Lire amounts, Euro amounts and percentages.
#include "testo_numero.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

void BM_FormattaNumero(benchmark::State& stato) {
    // Each pair is a value and the decimals argument it is formatted with; several values carry
    // binary rounding noise, such as 2582.2799999999997 and 12.9999999.
    const std::array<std::pair<double, std::int16_t>, 6> casi = {{
        {1234567.891, 0},
        {2582.2799999999997, -2},
        {12.9999999, 0},
        {2.12999997, 6},
        {0.000015, 3},
        {-1234.5, -2},
    }};
    std::string testo;
    for (auto _ : stato) {
        for (const auto& [valore, decimali] : casi) {
            // A fresh local copy goes in on every call, so whatever the call does to its argument
            // never carries into the next iteration.
            double v = valore;
            velto::FormattaNumero(v, testo, decimali);
            benchmark::DoNotOptimize(v);
            benchmark::DoNotOptimize(testo);
        }
    }
    // Counting each formatted value as one item makes the reported rate a rate per number.
    stato.SetItemsProcessed(stato.iterations() * static_cast<std::int64_t>(casi.size()));
}
BENCHMARK(BM_FormattaNumero);

}  // namespace
