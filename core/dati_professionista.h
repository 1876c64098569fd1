#pragma once
// The professional's data of UTENTE.DAG, fourteen texts printed in every
// statement: [0] surname and name, [3] town, [10] the professional order
// (its province), [13] the profession, "Ingegnere" or "Architetto".
#include <array>
#include <string>

namespace velto {

using DatiProfessionista = std::array<std::string, 14>;

// Reads the fourteen texts of UTENTE.DAG in the current folder; a missing,
// short or malformed file throws ErroreFile naming it.
DatiProfessionista LeggiDatiProfessionista();

// "Dott. Arch. " when the profession begins with "A", else "Dott. Ing. ".
std::string TitoloProfessionista(const DatiProfessionista& dati);

}  // namespace velto
