#pragma once
// The INARCASSA pension accrued in 2001, in Lire, from the incomes of 1984
// to 2000 and the contribution seniority; the case file REDDITI.PER.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "voci_danneggiate.h"

namespace velto {

inline constexpr int kAnniRedditi = 17;  // 1984 to 2000
inline constexpr double kPensioneMinima = 16080000;
// The seniority a working life holds: more years, or more extra days than a
// year has, are a slip of the keyboard.
inline constexpr int kAnniAnzianitaMassimi = 70;
inline constexpr int kGiorniAnzianitaMassimi = 365;
// The largest income an income box takes, and REDDITI.PER with it.
inline constexpr double kRedditoMassimo = 1e12;

// The first line of REDDITI.PER, carried from the file loaded to the file saved.
struct TestataRedditi {
    std::string data1;
    std::string data2;
    std::string codice;
    int numero = 0;
};

struct CasoRedditi {
    TestataRedditi testata;
    // At most 17, in file order; nothing for an income that does not read.
    std::vector<std::optional<double>> redditi;
};

// Reads the file whole into `caso`, whose incomes it replaces; items after
// the seventeenth income are ignored. A header field that does not read, or
// an income that is not a number from 0 to kRedditoMassimo, goes to
// `danneggiate`: the field keeps its value in `caso`, the income is left
// empty, and the items after it are read. Throws ErroreFile for a missing file or one that cannot
// be read at all.
void LeggiRedditi(const std::filesystem::path& file, CasoRedditi& caso, VociDanneggiate& danneggiate);

// The header line and the 17 incomes. Throws ErroreFile; the old file stays.
void ScriviRedditi(const std::filesystem::path& file, const TestataRedditi& testata,
                   const std::array<double, kAnniRedditi>& redditi);

// Lowest incomes dropped and incomes averaged for `anni` of seniority (1 or more).
struct FinestraAnni {
    int scartati;
    int media;
};
FinestraAnni FinestraPerAnzianita(double anni);

// Mean of the capped and revalued incomes: the window's first `scartati +
// media` years from 1984, without its `scartati` lowest.
double CalcolaRedditoMedio(const std::array<double, kAnniRedditi>& redditi, FinestraAnni finestra);

// The band terms, each whole Lire (0 for a band above the mean), and their sum.
std::array<double, 4> TerminiPensione(double redditoMedio, double anni, double giorni);
double CalcolaPensione(double redditoMedio, double anni, double giorni);

}  // namespace velto
