#pragma once
// The clay planks (tavelloni) of the fill dialog's list and of the steel-beam
// windows' lists: codes "L x H", the length (the beam spacing) and the
// height in cm.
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

// The length, the height (DividiTavellone) and the weight in kg/m2 of a
// code; the weight goes by its last character alone: "3" 25, "4" 29, "6" 33,
// "8" 38, "0" 45, anything else (the empty code) 0.
double LunghezzaTavellone(const std::string& codice);
double AltezzaTavellone(const std::string& codice);
double PesoTavellone(const std::string& codice);

// The refusal of a plank that does not fit: the height is tested first and
// an equal size passes.
enum class EsitoTavellone { Entra, TroppoAlto, TroppoLargo };
EsitoTavellone ControllaTavellone(const MisureTavellone& misure, double altezzaMassima, double larghezza);

}  // namespace velto
