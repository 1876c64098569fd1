#pragma once
// The chief-engineer case file, INP_INC.DAP (Euro INP_INC_E.DAP): the one
// definition of its item order, shared by the case input, the statement and
// the Euro conversion.
//
//  1. TipoParcella, NumeroLotti, NumeroVoci
//  2. per lot: its number of periods, its last item
//  3. per lot and period: the period's tariff code, a bare number (4 or 5)
//  4. per item: class, category, tariff code (quoted, one character each),
//     design amount, executed amount
//  5. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_inc.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads items 1 to 5. A file that ends after item 4 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file and the item
// when the file is missing, ends early or holds what no entry writes: a kind
// other than "NORMALE", "CONSUNTIVA", "INTERROTTA"; more than 20 lots or
// items; more than 2 periods in a lot; a period code other than 4 or 5; lot
// lines that do not fit the items (last items rising to the number of
// items, no lot with more periods than items); an item of a period whose
// tariff is not the period's; a class and category with no tariff column; an
// amount negative or beyond kImportoMassimo. A lot of period count 0 holding one item is
// read: older entries wrote such a lot.
CasoINC LeggiCasoINC(const std::filesystem::path& file);
CasoINC LeggiCasoINC(LetturaDati& lettura);

// Items 1 to 4 as records of `scrittura`; item 5 is ScriviRecordAcconti's.
void RecordCasoINC(ScritturaDati& scrittura, const CasoINC& caso);

}  // namespace velto
