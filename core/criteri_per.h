#pragma once
// CRITERI.PER: the twenty calculation criteria of the shared state, in four
// records (4, 4, 4 and 8 items).
#include <cstdint>

#include "velto_gen.h"
#include "voci_danneggiate.h"

namespace velto {

inline constexpr const char* kFileCriteri = "CRITERI.PER";

// The limits of the criteria window's number boxes, all from 0, and the
// decimals of its decimal boxes, which the reader holds the file to as well:
// a number beyond them is damaged, and told with the range the user may type
// in its box.
inline constexpr double kMassimoPercentualeCompensi = 60;  // PercCompensiAssegnata
inline constexpr std::int16_t kMassimoDecimali = 10;       // DecimaliTabelle, DecimaliCompensi
inline constexpr double kMassimaQuotaFissa = 1000;         // QuotaFissaOrdine
inline constexpr double kMassimaQuotaPercentuale = 10;     // QuotaPercOrdine
inline constexpr double kMassimoPercentualeSpese = 100;    // PercInarcassa, PercINPS, PercIVA
inline constexpr int kCifreDecimaliCriteri = 2;            // every box above but the two of decimals

// Reads the criteria into `stato` item by item. A missing file gives the
// start-up defaults and false. A criterion that does not read, or a number
// beyond its limits or decimals above, keeps its value in `stato` and goes to
// `danneggiate`; the others are read. Throws ErroreFile naming the file only
// when it cannot be read at all.
bool LeggiCriteriPer(StatoGenerale& stato, VociDanneggiate& danneggiate);

// Writes the criteria of `stato` as the whole file (temporary name, then
// rename). Throws ErroreFile (Scrittura), the old file untouched.
void ScriviCriteriPer(const StatoGenerale& stato = Gen);

// The twenty criteria of `da` into `a`, nothing else.
void CopiaCriteri(const StatoGenerale& da, StatoGenerale& a);
// Whether the twenty criteria of `a` and `b` are the same.
bool StessiCriteri(const StatoGenerale& a, const StatoGenerale& b);

}  // namespace velto
