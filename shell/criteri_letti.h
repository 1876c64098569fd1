#pragma once
// CRITERI.PER as the criteria window takes it, for start-up, which puts the
// criteria in use, and for the window, which tells a damaged file
// (file_danneggiato.h): each criterion must be a value the window sets, one
// of its choices, a number within its box's limits, a name its box takes
// typed. A criterion that does not read, or that is no such value, keeps the
// value it had and marks the file as damaged; the criteria after it are read
// all the same. Start-up opens the window when the file it read is damaged.
//
//   StatoGenerale letti;                 // the defaults, for what is refused
//   LeggiCriteri(letti, danneggiato);
//   CopiaCriteri(letti, Gen);
#include "file_danneggiato.h"
#include "velto_gen.h"

namespace velto {

// The characters of the window's name box; the limits of its number boxes,
// which the file's reader keeps, are in criteri_per.h.
inline constexpr int kLunghezzaPresidente = 256;

// Reads CRITERI.PER, when it exists, into the criteria of `stato`, a new
// load of `danneggiato`. True when some criterion of the file is in `stato`.
bool LeggiCriteri(StatoGenerale& stato, FileDanneggiato& danneggiato);

}  // namespace velto
