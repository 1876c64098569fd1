#pragma once
// The advances record, last line of every case input file: reduction
// percentage, advances already received (in the case's currency), reduction
// kind ("CONCORDATA" agreed with the client, empty for the legal one) and
// what the reduction applies to (1 fees and accessory compensations, 2 fees
// only, 3 accessory compensations only).
#include <cstdint>
#include <string>

namespace velto {

class LetturaDati;
class ScritturaDati;
struct StatoGenerale;

struct RecordAcconti {
    double PercRiduzione = 0;
    double Acconti = 0;
    std::string TipoRiduzione;
    std::int16_t BaseRiduzione = 1;  // a new case starts from 0, 0, "" and 1
};

// Every reader of a case input file reads the record through here, after the
// fee kind's own items. A file that ends there (its record was never
// appended) gives the new-case values; a record begun but cut short, with
// an item of the wrong kind or advances beyond kImportoMassimo, is an
// ErroreFile like any other.
RecordAcconti LeggiRecordAcconti(LetturaDati& lettura);

// The record as one line: PercRiduzione, Acconti, TipoRiduzione, BaseRiduzione.
void ScriviRecordAcconti(ScritturaDati& scrittura, const RecordAcconti& record);

// The advances of the case being entered or calculated, in the shared state.
RecordAcconti AccontiDelCaso(const StatoGenerale& stato);
void ImpostaAcconti(StatoGenerale& stato, const RecordAcconti& record);

}  // namespace velto
