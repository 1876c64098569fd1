// CalcolaSolaioTraliccio at its costliest: a design that completes with the
// additional bar and solid zones grown three times, and a floor refused only
// after every zone step.
#include "solaio_traliccio.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

void Progetta(benchmark::State& stato, velto::DatiSolaioTraliccio dati, bool completato) {
    for (auto _ : stato) {
        velto::EsitoSolaioTraliccio esito = velto::CalcolaSolaioTraliccio(dati);
        if (esito.completato != completato)
            stato.SkipWithError("unexpected outcome");
        benchmark::DoNotOptimize(esito);
    }
}

// Three equal loads of 330, 200, 200 kg/m2 on one joist, every bar chosen by
// the design.
velto::DatiSolaioTraliccio Solaio(std::string_view classe, std::string_view tavellone, std::string_view solettina,
                                  std::string_view dex, std::string_view mez, double luce) {
    return {classe,
            "Fe B 44 k",
            tavellone,
            solettina,
            "1 / 12",
            dex,
            mez,
            {"", "", "", "", ""},
            luce,
            {330, 200, 200},
            velto::Nervatura::MonoTRAVE};
}

// 5.85 m, "R 38 x 12" under 6 cm, class "400", q l^2 / 8 at midspan: kind 3
// in the span, zones from 0.05 to 0.425 m.
void BM_SolaioTraliccioCompleto(benchmark::State& stato) {
    Progetta(stato, Solaio("400", "R 38 x 12", "6", "1 / 12", "1 / 8", 5.85), true);
}
BENCHMARK(BM_SolaioTraliccioCompleto);

// 5.70 m, "R 38 x 16" under 4 cm: zones 0.1 to 0.475, then the moments
// message.
void BM_SolaioTraliccioZoneEccessive(benchmark::State& stato) {
    velto::DatiSolaioTraliccio dati = Solaio("250", "R 38 x 16", "4", "1 / 12", "1 / 10", 5.70);
    dati.coefficienteSin = "1 / 16";
    Progetta(stato, dati, false);
}
BENCHMARK(BM_SolaioTraliccioZoneEccessive);

}  // namespace
