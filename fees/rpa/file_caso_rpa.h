#pragma once
// The topographic-survey case file, INP_RPA.DAP (Euro INP_RPA_E.DAP): the
// one definition of its layout, shared by the case input, the statement and
// the Euro conversion. 28 lines:
//
//   1-6   per scale 0 to 5: hectares, slope, b, c, d, e, f
//   7-8   km of profile 0 and 1
//   9-26  per section group 0 to 17: width, number of sections
//   27    CAPISALDI
//   28    the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_rpa.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads lines 1 to 28; a file that ends after line 27 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file when it is
// missing, ends early or holds an item of the wrong kind, or what the data
// window cannot hold: a negative hectares, slope, km or width value (or one
// beyond kImportoMassimo), a check other than 0 and 1, a count of sections
// or points outside 0 to 2,147,483,647.
CasoRPA LeggiCasoRPA(const std::filesystem::path& file);
// The same from a reader already open (the Euro conversion reads through
// its own).
CasoRPA LeggiCasoRPA(LetturaDati& lettura);

// Lines 1 to 27 as records of `scrittura`; line 28 is ScriviRecordAcconti's.
void RecordCasoRPA(ScritturaDati& scrittura, const CasoRPA& caso);

}  // namespace velto
