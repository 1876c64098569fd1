#pragma once
// The design and works-direction case file, INP_PDL.DAP (Euro INP_PDL_E.DAP):
// the one definition of its item order, shared by the case input, the
// statement and the Euro conversion.
//
//  1. TipoParcella, IncaricoParziale, NumeroLotti, NumeroRighe
//  2. per lotto: PeriodiLotto, UltimaRigaLotto
//  3. per lotto and period: TariffaLotto (one item a line)
//  4. Collaudo, TariffaMassima
//  5. per row: class, category, tariff, the five amounts; kind of services,
//     letters; the four flags; CoefficienteTabE, NumeroPerizie; one line per
//     report: three amounts, kind, kind of services, letters
//  6. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_pdl.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads items 1 to 6. A file that ends after item 5 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file when it is
// missing, ends early, holds an item of the wrong kind, a count beyond its
// table (20 lotti, 20 rows, 20 periods, 10 reports per row), a tariff period
// other than "1" to "5" (a row's may be blank) or an amount beyond
// kImportoMassimo.
CasoPDL LeggiCasoPDL(const std::filesystem::path& file);
// The same from a reader already open on `file` (the Euro conversion reads
// through its own).
CasoPDL LeggiCasoPDL(LetturaDati& lettura, const std::filesystem::path& file);

// Items 1 to 5 as records of `scrittura`; item 6 is ScriviRecordAcconti's.
void RecordCasoPDL(ScritturaDati& scrittura, const CasoPDL& caso);

// Writes items 1 to 5 whole, replacing the file; the advances dialog then
// appends item 6.
void ScriviCasoPDL(const std::filesystem::path& file, const CasoPDL& caso);

}  // namespace velto
