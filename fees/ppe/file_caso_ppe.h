#pragma once
// The expropriation-plan case file, INP_PPE.DAP (Euro INP_PPE_E.DAP): the one
// definition of its layout, shared by the case input, the statement and the
// Euro conversion.
//
//  1. PartiteCatastali, ParticelleCatastali, ParticelleVerbale,
//     FabbricatiVerbale, Frazionamenti
//  2. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_ppe.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads lines 1 and 2. A file that ends after line 1 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file when it is
// missing, ends early, holds an item of the wrong kind or a count outside
// 0 to 32767.
CasoPPE LeggiCasoPPE(const std::filesystem::path& file);
// The same from a reader already open (the Euro conversion reads through its own).
CasoPPE LeggiCasoPPE(LetturaDati& lettura);

// Line 1 as a record of `scrittura`; line 2 is ScriviRecordAcconti's.
void RecordCasoPPE(ScritturaDati& scrittura, const CasoPPE& caso);

}  // namespace velto
