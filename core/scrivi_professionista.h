#pragma once
// Saving the professional's data (UTENTE.DAG is read by dati_professionista.h).
#include <string>

#include "dati_professionista.h"

namespace velto {

// Fourteen records of one text each, the whole file replaced (temporary
// name, then rename). Throws ErroreFile (Scrittura), the old file untouched.
void ScriviDatiProfessionista(const DatiProfessionista& dati);

}  // namespace velto
