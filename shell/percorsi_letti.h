#pragma once
// EDITOR.PER as the program-paths window takes it, for that window and for
// start-up, which puts the paths in use: a path that does not read, or that
// a box of the window would refuse typed (control characters, more
// characters than the box holds), keeps the value it had and marks the file
// as damaged; the paths after it are read all the same. The window tells a
// damaged file (file_danneggiato.h); start-up opens the window when the file
// it read is damaged.
//
//   PercorsiProgrammi percorsi = PercorsiInUso();  // what a missing item leaves
//   const bool letti = LeggiPercorsi(percorsi, danneggiato_);
#include "editor_per.h"
#include "file_danneggiato.h"

namespace velto {

// The characters a path box of the window holds.
inline constexpr int kLunghezzaPercorso = 256;

// Reads EDITOR.PER, when it exists, into `percorsi`, a new load of
// `danneggiato`. True when some path of the file is in `percorsi`.
bool LeggiPercorsi(PercorsiProgrammi& percorsi, FileDanneggiato& danneggiato);

}  // namespace velto
