#pragma once
// The building-survey case file, INP_RIM.DAP (Euro INP_RIM_E.DAP): the one
// definition of its layout, shared by the case input, the statement and the
// Euro conversion. 23 lines:
//
//   1-12  per scale 0 to 5: the regular plans, then the irregular plans:
//         area, a, b, c (line 2i+1 regular, 2i+2 irregular)
//   13    NumeroPiani
//   14-17 elevations, regular then irregular on each line: areas, a, b, c
//   18    NumeroProspetti
//   19-22 sections as the elevations: volumes, a, b, c
//   23    the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_rim.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads lines 1 to 23; a file that ends after line 22 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file when it is
// missing, ends early or holds an item of the wrong kind, or what the data
// window cannot hold: a negative area or volume (or one beyond
// kImportoMassimo), a surcharge a or c other than 0 and 1, a count b that is
// not a whole number from 0 to 100, a number of floors or elevations below 0.
CasoRIM LeggiCasoRIM(const std::filesystem::path& file);
// The same from a reader already open (the Euro conversion reads through
// its own).
CasoRIM LeggiCasoRIM(LetturaDati& lettura);

// Lines 1 to 22 as records of `scrittura`; line 23 is ScriviRecordAcconti's.
void RecordCasoRIM(ScritturaDati& scrittura, const CasoRIM& caso);

}  // namespace velto
