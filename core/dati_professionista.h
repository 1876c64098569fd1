#pragma once
// The professional's data of UTENTE.DAG, fourteen texts printed in every
// statement: [0] surname and name, [3] town, [10] the professional order
// (its province), [13] the profession, "Ingegnere" or "Architetto".
#include <array>
#include <string>

#include "voci_danneggiate.h"

namespace velto {

using DatiProfessionista = std::array<std::string, 14>;

// Reads the fourteen texts of UTENTE.DAG in the current folder, a file the
// user may edit by hand (Origine::Utente); a missing, short or malformed file
// throws ErroreFile naming it and every damaged item.
DatiProfessionista LeggiDatiProfessionista();
// The same into `dati`, for the window that lets the user type a damaged
// file anew: a text that does not read keeps its value in `dati` and goes to
// `danneggiate`, the others are read. Throws ErroreFile for a missing file
// or one that cannot be read at all.
void LeggiDatiProfessionista(DatiProfessionista& dati, VociDanneggiate& danneggiate);

// "Dott. Arch. " when the profession begins with "A", else "Dott. Ing. ".
std::string TitoloProfessionista(const DatiProfessionista& dati);
// Item 14 as printed: a file that holds no profession reads as an engineer's,
// as the title above already does.
std::string ProfessioneStampata(const DatiProfessionista& dati);

}  // namespace velto
