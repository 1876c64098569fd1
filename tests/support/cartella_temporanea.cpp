/*
 * Gives each test a fresh folder under the system's temporary directory and makes it the current
 * folder for the test's lifetime. The destructor first returns to the folder that was current
 * before, then removes the new folder with everything in it. Also reads and writes whole files as
 * raw bytes and lists a folder's names.
 */
#include "cartella_temporanea.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

namespace velto::test {

CartellaTemporanea::CartellaTemporanea() : precedente_(std::filesystem::current_path()) {
    std::random_device caso;
    // A random number from std::random_device makes the folder name differ from one object to the
    // next.
    cartella_ = std::filesystem::temp_directory_path() / ("velto-test-" + std::to_string(caso()));
    std::filesystem::create_directories(cartella_);
    std::filesystem::current_path(cartella_);
}

CartellaTemporanea::~CartellaTemporanea() {
    // The error_code overloads report failures without throwing, so the destructor never throws.
    std::error_code ignora;
    std::filesystem::current_path(precedente_, ignora);
    std::filesystem::remove_all(cartella_, ignora);
}

std::string LeggiByte(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ScriviByte(const std::filesystem::path& file, const std::string& byte) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << byte;
}

std::vector<std::string> FileNellaCartella(const std::filesystem::path& cartella) {
    std::vector<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        nomi.push_back(voce.path().filename().string());
    // directory_iterator yields names in no fixed order, so they are sorted to make comparisons
    // stable.
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

}  // namespace velto::test
