#pragma once
// The tariff file of the static-testing fee, CS1.CFG or CS2.CFG (the fee
// code followed by ".CFG"), which the user edits: one reader for the data
// window, the statement and the table lookups. Every value item is followed
// by one comment item, which is skipped; line breaks separate like commas.
//
//  A. the names of tariff periods 1..5 (an empty name: the period is not
//     offered)
//  B. per variation 1..5: title (empty: not offered), description
//  C. the rounding step of the fees, in Lire (0: none)
//  D. per period 1, 2, ... (the file may end after any whole table):
//     kind ("ONORARIO": the values are fees in Lire; any other text:
//     percentages), point count N (2 to 20), minimum fee in Lire, excess
//     percentage (0: none), then N amounts in Lire rising strictly, then
//     N values
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tabelle_esempio.h"

namespace velto {

struct TabellaCOS {
    std::string Tipo;
    double Minimo = 0;
    double Eccedenza = 0;
    std::vector<double> Importi;  // A(1..N) at [0..N-1]
    std::vector<double> Valori;   // V(1..N) at [0..N-1]

    bool Onorario() const { return Tipo == "ONORARIO"; }
};

struct TariffaCOS {
    std::string File;                        // as the errors name it
    std::array<std::string, 6> NomiPeriodi;  // 1..5
    std::array<std::string, 6> Titoli;       // of the variations, 1..5
    std::array<std::string, 6> Descrizioni;  // 1..5
    double Passo = 0;
    std::vector<TabellaCOS> Tabelle;  // period 1 first, at most 5

    // The table of `periodo` (1..5); ErroreFile naming the file and the
    // period when the file has none.
    const TabellaCOS& Tabella(int periodo) const;
};

// The file of `codice` in the current folder.
std::filesystem::path FileTariffaCOS(const std::string& codice);

// Reads the whole file. Throws ErroreFile naming the file and the item when
// it is missing, ends before its rounding step or inside a table, holds an
// item of the wrong kind, a negative step or minimum, a point count outside
// 2 to 20, amounts that do not rise, or anything after a fifth table.
// `uso`: what the table is read for, as its example notice says.
TariffaCOS LeggiTariffaCOS(const std::filesystem::path& file, UsoTabella uso);

}  // namespace velto
