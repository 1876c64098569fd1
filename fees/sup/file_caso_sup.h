#pragma once
// The procedure-support case file INP_SUP_E.DAP: the one definition of its
// layout, shared by the case input and the statement.
//
//  1. ImportoBaseGara, ImportoEseguiti, PercIncentivo, OpzioneComplessita,
//     QuotaResponsabile, OnorarioProgettazione, "AttivitaInterne",
//     "AttivitaEsterne"
//  2. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_sup.h"

namespace velto {

class ScritturaDati;

// Reads lines 1 and 2; a file that ends after line 1 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file when it is
// missing, ends early, holds an item of the wrong kind or what the data
// window cannot hold: a negative amount or one beyond kImportoMassimo, an
// incentive outside 0 to 1.5, an option outside 1 to 4, a quota outside 0 to
// 100, flags that are not six characters "0" or "1".
CasoSUP LeggiCasoSUP(const std::filesystem::path& file);

// Line 1 as a record of `scrittura`; line 2 is ScriviRecordAcconti's.
void RecordCasoSUP(ScritturaDati& scrittura, const CasoSUP& caso);

}  // namespace velto
