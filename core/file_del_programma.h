#pragma once
// The names of the files the program saves in its working folder: the
// settings, the notes, the case files and statements of every fee kind in
// Lire and in Euro, the letter, the structural reports and the
// works-accounting scratch file. Start-up removes the leftovers of a save cut
// short only beside these names (salvataggio.h), so that nothing of the
// user's own is ever taken for one.
#include <string_view>

namespace velto {

// The fee codes, as the menus name the case files after them.
inline constexpr std::string_view kCodiciParcella[] = {"AGP", "COA", "CS1", "CS2", "ESL", "GEO", "INC", "PDL",
                                                       "PES", "PPE", "SC1", "SC2", "RIM", "RPA", "STC", "SUP"};

// Whether the program saves a file of this name (no folder) in its working
// folder. Exact names: the folder's file names are told apart by case.
bool FileDelProgramma(std::string_view nome);

}  // namespace velto
