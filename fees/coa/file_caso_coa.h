#pragma once
// The administrative-testing case file, INP_COA.DAP (Euro INP_COA_E.DAP):
// the one definition of its layout, shared by the case input, the statement
// and the Euro conversion.
//
//  1. PeriodoCOA, ImportoCOA, TipoCOA, MaggiorazioneCOA, PagineCOA
//  2. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_coa.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads lines 1 and 2; a file that ends after line 1 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file when it is
// missing, ends early, holds an item of the wrong kind, or a value that the
// data window never writes: a period other than 3 to 5, a kind other than 1
// or 2, a negative amount or one beyond kImportoMassimo, an increase outside
// 0 to 30, a negative page count.
CasoCOA LeggiCasoCOA(const std::filesystem::path& file);
// The same from a reader already open on the file (the Euro conversion
// reads through its own).
CasoCOA LeggiCasoCOA(LetturaDati& lettura);

// Line 1 as a record of `scrittura`; line 2 is ScriviRecordAcconti's.
void RecordCasoCOA(ScritturaDati& scrittura, const CasoCOA& caso);

}  // namespace velto
