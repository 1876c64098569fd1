#pragma once
// CRITERI.PER: the twenty calculation criteria of the shared state, in four
// records (4, 4, 4 and 8 items).
#include "velto_gen.h"

namespace velto {

inline constexpr const char* kFileCriteri = "CRITERI.PER";

// Reads the criteria into `stato`. A missing file gives the start-up
// defaults and false. A short or malformed file throws ErroreFile naming it
// and leaves `stato` as it was.
bool LeggiCriteriPer(StatoGenerale& stato = Gen);

// Writes the criteria of `stato` as the whole file (temporary name, then
// rename). Throws ErroreFile (Scrittura), the old file untouched.
void ScriviCriteriPer(const StatoGenerale& stato = Gen);

// The twenty criteria of `da` into `a`, nothing else.
void CopiaCriteri(const StatoGenerale& da, StatoGenerale& a);

}  // namespace velto
