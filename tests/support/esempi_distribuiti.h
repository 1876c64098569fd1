#pragma once
// The example tariff configuration files that come with the program, in the
// source tree's config/, for the tests that read them as a first start does:
//
//   velto::test::CopiaEsempio("CAC.CFG");  // into the current folder
//   LeggiTUS(velto::test::CartellaEsempi() / "TUS.CFG", ...);
//
// The folder is given by the build, not found from the test's own source
// path, which a compiler cache or a prefix map may make relative.
#include <filesystem>
#include <string>

namespace velto::test {

inline std::filesystem::path CartellaEsempi() { return VELTO_CARTELLA_ESEMPI; }

// The shipped `file` placed in the current folder, over any file of its name.
inline void CopiaEsempio(const std::string& file) {
    std::filesystem::copy_file(CartellaEsempi() / file, file, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace velto::test
