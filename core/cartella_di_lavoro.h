#pragma once
// The working folder: the program works on fixed file names in its current
// folder, which the environment variable VELTOPROG_LAVORO may name instead.
// Entered at start-up, before the folder is claimed or any file of it is read.
//
//   const RifiutoCartella rifiuto = EntraNellaCartellaDiLavoro();
//   if (!rifiuto.motivo.empty()) ...  // tell the user, write nothing, end
#include <string>

namespace velto {

inline constexpr const char* kVariabileLavoro = "VELTOPROG_LAVORO";

struct RifiutoCartella {
    std::string cartella;  // as VELTOPROG_LAVORO names it
    std::string motivo;    // upper-case Italian; empty: the folder is entered
};

// Enters the folder VELTOPROG_LAVORO names, when it is set and not empty;
// unset, the program stays in the folder it was started in. A folder that
// does not exist or cannot be entered is refused with the reason, and the
// current folder stays as it was.
RifiutoCartella EntraNellaCartellaDiLavoro();

}  // namespace velto
