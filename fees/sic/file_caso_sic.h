#pragma once
// The site-safety case file, INP_SC1.DAP or INP_SC2.DAP (Euro
// INP_SC1_E.DAP, INP_SC2_E.DAP): the one definition of its item order,
// shared by the case input, the statement and the Euro conversion.
//
//  1. TipoParcellaSIC, NumeroLottiSIC, NumeroVociSIC
//  2. per lotto: its number of slots (1), its last item (the lotto's number)
//  3. per lotto and slot: the slot's tariff code, a bare number (5 or 6)
//  4. per item: class, category, tariff code (quoted, one character each),
//     design amount, executed amount
//  5. after each item: its services, surcharges and increments flags
//  6. the advances record, appended by the advances dialog
#include <filesystem>
#include <string_view>

#include "caso_sic.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads items 1 to 6 of a case of the version `codice` ("SC1" or "SC2"). A
// file that ends after item 5 has the advances of a new case (0, 0, "", 1).
// Throws ErroreFile naming the file and the item when the file is missing,
// ends early or holds what no entry writes: a kind other than "NORMALE",
// "CONSUNTIVA", "INTERROTTA"; counts outside 0 to 20 or items not equal to
// lotti; a lotto without exactly one slot or whose last item is not its own
// number; a tariff code not the version's; a class and category with no
// tariff column; an amount beyond kImportoMassimo; flag strings not of 5,
// 25 ("SC1") or 50 ("SC2") and 6 characters among "0", "1", "2".
CasoSIC LeggiCasoSIC(const std::filesystem::path& file, std::string_view codice);
// The same from a reader already open (the Euro conversion reads through its
// own).
CasoSIC LeggiCasoSIC(LetturaDati& lettura, std::string_view codice);

// Items 1 to 5 as records of `scrittura`; item 6 is ScriviRecordAcconti's.
void RecordCasoSIC(ScritturaDati& scrittura, const CasoSIC& caso);

}  // namespace velto
