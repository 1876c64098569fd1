#pragma once
// The program works in the current folder on fixed file names: each test that
// touches files runs in a fresh folder of its own, removed afterwards.
#include <filesystem>
#include <string>
#include <vector>

namespace velto::test {

class CartellaTemporanea {
public:
    CartellaTemporanea();
    ~CartellaTemporanea();
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
    const std::filesystem::path& percorso() const { return cartella_; }

private:
    std::filesystem::path precedente_;
    std::filesystem::path cartella_;
};

// Whole file as bytes (empty when missing), and writing raw bytes.
std::string LeggiByte(const std::filesystem::path& file);
void ScriviByte(const std::filesystem::path& file, const std::string& byte);

// The names in `cartella`, sorted: a temporary file left behind shows here.
std::vector<std::string> FileNellaCartella(const std::filesystem::path& cartella = ".");

}  // namespace velto::test
