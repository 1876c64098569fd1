#pragma once
// Late-payment interest on a fee between two dates, at the official discount
// rates of the periods listed in TUS.CFG, as simple or compound interest.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace velto {

inline constexpr const char* kFileTUS = "TUS.CFG";

// The dates the window's pickers offer, and so the start dates TUS.CFG may
// give: from 01/01/1900 to 31/12/2099. Over them even compound interest at
// 100 % a year stays finite.
inline constexpr std::chrono::sys_days kPrimaDataTUS{std::chrono::year(1900) / 1 / 1};
inline constexpr std::chrono::sys_days kUltimaDataTUS{std::chrono::year(2099) / 12 / 31};

// The highest annual rate, in percent, that TUS.CFG may give.
inline constexpr double kTassoMassimo = 100;

struct PeriodoTUS {
    std::chrono::sys_days inizio;
    std::chrono::sys_days fine;
    double tasso;  // annual, in percent
};

// Today from the program's clock.
std::chrono::sys_days OggiGiorni();

// The periods of `file`, oldest first; the last ends `oggi` whatever the file
// says. Throws ErroreFile (naming the file and the line) for a count outside
// 1 to 100, a missing line, a date that is not day/month/year, a start date
// outside kPrimaDataTUS to kUltimaDataTUS, a rate outside 0 to 100, periods
// that do not follow each other day by day, or periods past the count (see
// LetturaDati::fineTabella).
std::vector<PeriodoTUS> LeggiTUS(const std::filesystem::path& file, std::chrono::sys_days oggi);

struct InteressiMora {
    long giorni = 0;        // T
    double tassoMedio = 0;  // day-weighted, in percent
    double interessi = 0;
    std::string testoTasso;      // "##0.000000000"
    std::string testoInteressi;  // "###,###,###,###,###"
};

// `d1` not after `d2`, `d1` not before the first period (the window's date
// bounds keep both). Every period from the start one to the end one counts
// its own days, so T = d2 - d1. Throws ErroreCalcolo for an interest that is
// not a finite number (dates and rates beyond those LeggiTUS accepts).
InteressiMora CalcolaInteressiMora(const std::vector<PeriodoTUS>& periodi, std::chrono::sys_days d1,
                                   std::chrono::sys_days d2, double onorario, bool composto);

}  // namespace velto
