#pragma once
// The program as the start command leaves it, in the test's working folder:
// the example tariff files that some entries read before their first window,
// and every module registered (RegistraModuli).
#include <filesystem>

#include "esempi_distribuiti.h"
#include "registra_moduli.h"

namespace velto::test {

inline void PreparaProgramma() {
    const auto esempi = velto::test::CartellaEsempi();
    for (const auto& file : std::filesystem::directory_iterator(esempi))
        if (file.path().extension() == ".CFG")
            std::filesystem::copy_file(file.path(), file.path().filename());
    velto::RegistraModuli();
}

}  // namespace velto::test
