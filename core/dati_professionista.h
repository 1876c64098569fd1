#pragma once
// The professional's data of UTENTE.DAG, fourteen texts printed in every
// statement: [0] surname and name, [3] town, [10] the professional order
// (its province), [13] the profession, "Ingegnere" or "Architetto".
#include <array>
#include <string>

namespace velto {

using DatiProfessionista = std::array<std::string, 14>;

// Reads the fourteen texts of UTENTE.DAG in the current folder, a file the
// user may edit by hand (Origine::Utente); a missing, short or malformed file
// throws ErroreFile naming it.
DatiProfessionista LeggiDatiProfessionista();
// The same into `dati`, for the window that lets the user type a damaged
// file anew: the items read before the one that fails stay in `dati`, the
// others as they were, and the ErroreFile follows.
void LeggiDatiProfessionista(DatiProfessionista& dati);

// "Dott. Arch. " when the profession begins with "A", else "Dott. Ing. ".
std::string TitoloProfessionista(const DatiProfessionista& dati);
// Item 14 as printed: a file that holds no profession reads as an engineer's,
// as the title above already does.
std::string ProfessioneStampata(const DatiProfessionista& dati);

}  // namespace velto
