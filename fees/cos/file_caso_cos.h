#pragma once
// The static-testing case file, INP_CS1.DAP and INP_CS2.DAP (Euro
// INP_CS1_E.DAP, INP_CS2_E.DAP): the one definition of its layout, shared by
// the case input, the statement and the Euro conversion.
//
//  1. ImportoTotale
//  2. ImportiPeriodo 1..5
//  3. Variazioni 1..5
//  4. Revisione
//  5. NumeroLotti, NumeroVoci
//  6. per lot: PeriodiLotto, UltimaVoceLotto
//  7. per lot and slot: CodiceSlot
//  8. per item: Classe, Categoria, Codice, Importo
//  9. the advances record, appended by the advances dialog
#include <filesystem>

#include "caso_cos.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// Reads lines 1 to 9; a file that ends after line 8 has the advances of a
// new case (0, 0, "", 1). Throws ErroreFile naming the file and the item
// when the file is missing, ends early, holds an item of the wrong kind, or
// what no entry writes: a negative amount or one beyond kImportoMassimo, a
// total below the sum of the period amounts (beyond the cents that a Euro
// conversion may leave) or of 0 beside a period amount, counts of lots or
// items outside 0 to 20, lots that do not cover the items
// one slot per item, a slot period outside 1 to 5 or unlike its item's, a
// class and category with no tariff column.
CasoCOS LeggiCasoCOS(const std::filesystem::path& file);
// The same from a reader already open (the Euro conversion reads through its
// own).
CasoCOS LeggiCasoCOS(LetturaDati& lettura);

// Lines 1 to 8 as records of `scrittura`; line 9 is ScriviRecordAcconti's.
void RecordCasoCOS(ScritturaDati& scrittura, const CasoCOS& caso);

}  // namespace velto
