#pragma once
// The program works in the current folder on fixed file names: each test that
// touches files runs in a fresh folder of its own, removed afterwards.
#include <filesystem>
#include <string>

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

}  // namespace velto::test
