#pragma once
// CRITERI.PER: the twenty calculation criteria of the shared state, in four
// records (4, 4, 4 and 8 items).
#include "velto_gen.h"
#include "voci_danneggiate.h"

namespace velto {

inline constexpr const char* kFileCriteri = "CRITERI.PER";

// Reads the criteria into `stato` item by item. A missing file gives the
// start-up defaults and false. A criterion that does not read keeps its
// value in `stato` and goes to `danneggiate`; the others are read. Throws
// ErroreFile naming the file only when it cannot be read at all.
bool LeggiCriteriPer(StatoGenerale& stato, VociDanneggiate& danneggiate);

// Writes the criteria of `stato` as the whole file (temporary name, then
// rename). Throws ErroreFile (Scrittura), the old file untouched.
void ScriviCriteriPer(const StatoGenerale& stato = Gen);

// The twenty criteria of `da` into `a`, nothing else.
void CopiaCriteri(const StatoGenerale& da, StatoGenerale& a);
// Whether the twenty criteria of `a` and `b` are the same.
bool StessiCriteri(const StatoGenerale& a, const StatoGenerale& b);

}  // namespace velto
