#pragma once
// The public-works design case file, INP_ESL.DAP (Euro INP_ESL_E.DAP): the
// one definition of its item order, shared by the case input, the statement
// and the Euro conversion. With n lotti it has 2 + 3n lines:
//
//  1. TipologiaESL, NumeroLottiESL, CollaudoESL
//  2. per lotto: ClasseESL, CategoriaESL, ImportoProgettazioneESL,
//     ImportoDirezioneLavoriESL
//     PrestazioniBaseESL, PrestazioniIntegrativeESL, AddettiESL
//     MisureContabilitaESL, CoefficienteTabEESL
//  3. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_esl.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads items 1 to 3. A file that ends after item 2 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file and the item when
// the file is missing, ends early or holds an item of the wrong kind, a
// lotto count outside 0 to 20, a class outside "1" to "9", a staff count
// outside 0 to 999 or an amount beyond kImportoMassimo: no dialog writes such
// a case, and the statement has no figure for it.
CasoESL LeggiCasoESL(const std::filesystem::path& file);
// The same from a reader already open (the Euro conversion reads through its
// own).
CasoESL LeggiCasoESL(LetturaDati& lettura);

// Items 1 and 2 as records of `scrittura`; item 3 is ScriviRecordAcconti's.
void RecordCasoESL(ScritturaDati& scrittura, const CasoESL& caso);

}  // namespace velto
