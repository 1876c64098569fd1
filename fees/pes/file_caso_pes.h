#pragma once
// The appraisal case file, INP_PES.DAP (Euro INP_PES_E.DAP): the one
// definition of its item order, shared by the case input, the statement and
// the Euro conversion.
//
//  1. NumeroLotti
//  2. per lot: PeriodoLotto, ClasseLotto, TipoPeriziaLotto, ImportoLotto,
//     DifficoltaLotto
//  3. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_pes.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads items 1 to 3; period and class keep their first character. A file
// that ends after item 2 has the advances of a new case (0, 0, "", 1).
// Throws ErroreFile naming the file and the item when the file is missing,
// ends early or holds an item of the wrong kind, more than 20 lots, a period
// other than "1" to "5", a class other than "1" to "9", a negative amount or
// one beyond kImportoMassimo, or a difficulty outside 0 to 25: no dialog
// writes such a case, and the statement has no figure for it.
CasoPES LeggiCasoPES(const std::filesystem::path& file);
// The same from a reader already open (the Euro conversion reads through its
// own).
CasoPES LeggiCasoPES(LetturaDati& lettura);

// Items 1 and 2 as records of `scrittura`; item 3 is ScriviRecordAcconti's.
void RecordCasoPES(ScritturaDati& scrittura, const CasoPES& caso);

}  // namespace velto
