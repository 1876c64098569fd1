#pragma once
// The condition-survey case file, INP_STC.DAP (Euro INP_STC_E.DAP): the one
// definition of its layout, shared by the case input, the statement and the
// Euro conversion.
//
//  1. SuperficieIncarico, NumeroPartite, NumeroMappali, VolumeAbitazioni,
//     SuperficieAgricola, AnnoPrestazione, MesePrestazione, MaggiorazioneFronti
//  2. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_stc.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads lines 1 and 2; a file that ends after line 1 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file when it is
// missing, ends early, holds an item of the wrong kind, a quantity below 0
// or beyond 2,147,483,647, or a month other than 1 to 12.
CasoSTC LeggiCasoSTC(const std::filesystem::path& file);
// The same from a reader already open on the file (the Euro conversion reads
// through its own).
CasoSTC LeggiCasoSTC(LetturaDati& lettura);

// Line 1 as a record of `scrittura`; line 2 is ScriviRecordAcconti's.
void RecordCasoSTC(ScritturaDati& scrittura, const CasoSTC& caso);

}  // namespace velto
