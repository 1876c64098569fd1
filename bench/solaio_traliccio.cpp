// CalcolaSolaioTraliccio at its costliest: a design that completes with the
// additional bar and solid zones grown three times, and a floor refused only
// after every zone step.
#include "solaio_traliccio.h"

#include <benchmark/benchmark.h>

namespace {

void Progetta(benchmark::State& stato, const velto::DatiSolaioTraliccio& dati, bool completato) {
    for (auto _ : stato) {
        velto::EsitoSolaioTraliccio esito = velto::CalcolaSolaioTraliccio(dati);
        if (esito.completato != completato)
            stato.SkipWithError("unexpected outcome");
        benchmark::DoNotOptimize(esito);
    }
}

// 5.85 m, "R 38 x 12" under 6 cm, class "400", q l^2 / 8 at midspan: kind 3
// in the span, zones from 0.05 to 0.425 m.
void BM_SolaioTraliccioCompleto(benchmark::State& stato) {
    Progetta(stato,
             {"400",
              "Fe B 44 k",
              "R 38 x 12",
              "6",
              "1 / 12",
              "1 / 12",
              "1 / 8",
              {"", "", "", "", ""},
              5.85,
              {330, 200, 200},
              velto::Nervatura::MonoTRAVE},
             true);
}
BENCHMARK(BM_SolaioTraliccioCompleto);

// 5.70 m, "R 38 x 16" under 4 cm: zones 0.1 to 0.475, then the moments
// message.
void BM_SolaioTraliccioZoneEccessive(benchmark::State& stato) {
    Progetta(stato,
             {"250",
              "Fe B 44 k",
              "R 38 x 16",
              "4",
              "1 / 16",
              "1 / 12",
              "1 / 10",
              {"", "", "", "", ""},
              5.70,
              {330, 200, 200},
              velto::Nervatura::MonoTRAVE},
             false);
}
BENCHMARK(BM_SolaioTraliccioZoneEccessive);

}  // namespace
