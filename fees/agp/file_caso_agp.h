#pragma once
// The price-update case file, INP_AGP.DAP (Euro INP_AGP_E.DAP): the one
// definition of its item order, shared by the case input, the statement and
// the Euro conversion.
//
//  1. TipoDiAggiornamento, EsecutoreDellAggiornamento, PeriodoTariffario,
//     NumeroLotti
//  2. per lotto: ClasseLotto, CategoriaLotto, ImportoLotto
//  3. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_agp.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads items 1 to 3. A file that ends after item 2 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file and the item when
// the file is missing, ends early or holds an item of the wrong kind, a
// tariff period other than "3", "4" and "5", a lotto count outside 0 to 20,
// a lotto whose class and category have no tariff column, or an amount that
// is negative or beyond kImportoMassimo: no dialog writes such a case, and
// the statement has no figure for it.
CasoAGP LeggiCasoAGP(const std::filesystem::path& file);
// The same from a reader already open (the Euro conversion reads through its
// own).
CasoAGP LeggiCasoAGP(LetturaDati& lettura);

// Items 1 and 2 as records of `scrittura`; item 3 is ScriviRecordAcconti's.
void RecordCasoAGP(ScritturaDati& scrittura, const CasoAGP& caso);

}  // namespace velto
