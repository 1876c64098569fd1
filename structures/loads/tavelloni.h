#pragma once
// The fill planks (tavelloni) of the fill dialog's list: codes "L x H", the
// length and the height in cm.
#include <string>
#include <vector>

namespace velto {

// The 37 codes in the list's order: "50 x 3", "60 x 3", "60 x 4" to
// "100 x 4", then heights 6, 8 and 10 with lengths 60 to 150.
const std::vector<std::string>& CodiciTavelloni();
// "90 x 8", the first choice (the 21st entry).
inline constexpr int kTavelloneIniziale = 20;

struct MisureTavellone {
    double lunghezza = 0;  // cm: the first part of the code
    double altezza = 0;    // cm: the third part
};

// Splits a code at its blanks. A text of another shape gives 0 for what it
// lacks.
MisureTavellone DividiTavellone(const std::string& codice);

// The refusal of a plank that does not fit: the height is tested first and
// an equal size passes.
enum class EsitoTavellone { Entra, TroppoAlto, TroppoLargo };
EsitoTavellone ControllaTavellone(const MisureTavellone& misure, double altezzaMassima, double larghezza);

}  // namespace velto
