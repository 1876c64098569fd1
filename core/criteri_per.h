#pragma once
// CRITERI.PER: the calculation criteria, twenty items on four lines (4, 4, 4
// and 8 items) in the order of the shared state's criteria.
namespace velto {

inline constexpr const char* FILE_CRITERI = "CRITERI.PER";

// Reads the twenty criteria into the shared state. Throws ErroreFile for a
// missing, short or malformed file, every criterion then left as it was.
void LeggiCriteriPer();

}  // namespace velto
