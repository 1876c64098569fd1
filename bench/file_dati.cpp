// Writing and reading back a data file of 1,000 records, the largest a case
// or configuration file grows to by far.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "file_dati.h"

namespace {

// The same path in the system's temporary folder serves both benchmarks, and each one removes the
// file when it ends, so no run depends on a file left by another.
const std::filesystem::path kFile = std::filesystem::temp_directory_path() / "velto_bench_dati.DAP";
constexpr int kRecord = 1000;

void ScriviFile() {
    velto::ScritturaDati file(kFile);
    // Every record has five fields in a fixed order (text, integer, real, real, text), and the
    // reading loop below takes them back in exactly that order.
    for (int i = 0; i < kRecord; ++i)
        file.record({"Lotto n. 1 - Opere di urbanizzazione", velto::Voce::Intero(static_cast<std::int16_t>(i % 30000)),
                     1234567.89 + i, .25 * i, "È"});
    file.salva();
}

void ScritturaMilleRecord(benchmark::State& stato) {
    for (auto _ : stato) ScriviFile();
    std::filesystem::remove(kFile);
}
BENCHMARK(ScritturaMilleRecord);

void LetturaMilleRecord(benchmark::State& stato) {
    // The file is written once, before the timed loop, so that only the reading is measured.
    ScriviFile();
    for (auto _ : stato) {
        velto::LetturaDati file(kFile, velto::Origine::Programma);
        double somma = 0;
        while (!file.fineFile()) {
            benchmark::DoNotOptimize(file.testo());
            // The reads follow the order in which the fields were written; the sum and
            // DoNotOptimize make each value count, so none of the reads can be dropped.
            somma += file.intero() + file.reale() + file.reale();
            benchmark::DoNotOptimize(file.testo());
        }
        benchmark::DoNotOptimize(somma);
    }
    std::filesystem::remove(kFile);
}
BENCHMARK(LetturaMilleRecord);

}  // namespace
