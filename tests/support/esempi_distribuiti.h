#pragma once
// The example tariff configuration files that come with the program, in the
// source tree's config/, for the tests that read them as a first start does:
//
//   std::filesystem::copy_file(velto::test::CartellaEsempi() / "CAC.CFG", "CAC.CFG");
//
// The folder is given by the build, not found from the test's own source
// path, which a compiler cache or a prefix map may make relative.
#include <filesystem>

namespace velto::test {

inline std::filesystem::path CartellaEsempi() { return VELTO_CARTELLA_ESEMPI; }

}  // namespace velto::test
