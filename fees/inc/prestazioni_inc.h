#pragma once
// The services recognised to the chief engineer, from INC.CFG in the current
// folder, which the user edits: four note lines for the statement, then up
// to ten service rows, each a label and a divisor. Every line ends with its
// comment, in double quotes.
//
//   "note 1","comment"   (lines 1 to 4)
//   n,"comment"          (0 to 10)
//   "a",1,"comment"      (n rows: label, divisor)
//
// A label that is one of the Tab. B letters a to i, l also gives that
// letter's share of the rate: divisor 1 the whole rate, d the rate / d, 0 a
// row not recognised (neither shown nor counted).
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace velto {

inline constexpr int kMassimoPrestazioniINC = 10;

struct PrestazioneINC {
    std::string SiglaPrestazione;
    double DivisorePrestazione = 0;
};

struct TabellaINC {
    std::array<std::string, 4> RigaNota;  // as read
    std::vector<PrestazioneINC> Prestazioni;
};

// Reads the table. Throws ErroreFile naming the file when it is missing,
// short, has a comment missing (every later item shifts into a wrong one),
// more than 10 rows, rows past its count (see LetturaDati::fineTabella), or a
// divisor that is not a number or is below 0.
TabellaINC LeggiTabellaINC(const std::filesystem::path& file = "INC.CFG");

// What the statement takes from the table.
struct PrestazioniINC {
    std::string PrestazioniRiconosciute;  // "a + b + (1/2)c"
    // Per Tab. B letter a, b, c, d, e, f, g, h, i, l: its divisor, 0 for a
    // letter not recognised. A later row of the same letter replaces it.
    std::array<double, 10> DivisoreLettera{};
};
PrestazioniINC TestoPrestazioniINC(const TabellaINC& tabella);

// A note line as printed: its first 71 characters, without outer blanks.
std::string NotaStampata(const std::string& nota);

}  // namespace velto
