#pragma once
// The geotechnical case file, INP_GEO.DAP (Euro INP_GEO_E.DAP): the one
// definition of its lines, shared by the case input, the statement and the
// Euro conversion.
//
//  1. TipologiaParcella, IncaricoParziale
//  2. NumeroLotti, NumeroRighe
//  3. per lot: PeriodiLotto, UltimaRigaLotto
//  4. per lot and period: PeriodoLotto (one item a line)
//  5. per row: Sottoclasse, PeriodoRiga, ImportoProgetto, ImportoDiretto,
//     TipoPrestazione, ElencoPrestazioni
//  6. CostoIndagini
//  7. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_geo.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads lines 1 to 7. A file that ends after line 6 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file and the item when
// the file is missing, ends early or holds an item of the wrong kind, an
// unknown kind of statement, a count beyond its table (10 lots, 20 rows, 10
// periods a lot), last rows of the lots that do not rise lot by lot up to
// NumeroRighe, a lot with fewer rows than periods, a tariff period other
// than 1 to 5, a subclass other than "1" to "4", an amount beyond
// kImportoMassimo or a directed amount or cost below 0: no entry writes such
// a case, and the statement has no figure for it.
CasoGEO LeggiCasoGEO(const std::filesystem::path& file);
CasoGEO LeggiCasoGEO(LetturaDati& lettura);

// Lines 1 to 6 as records of `scrittura`; line 7 is ScriviRecordAcconti's.
void RecordCasoGEO(ScritturaDati& scrittura, const CasoGEO& caso);

}  // namespace velto
