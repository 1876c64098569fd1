#pragma once
// Saving the professional's data (UTENTE.DAG is read by dati_professionista.h),
// and the profession as letters and statements print it.
#include <string>

#include "dati_professionista.h"

namespace velto {

// Fourteen records of one text each, the whole file replaced (temporary
// name, then rename). Throws ErroreFile (Scrittura), the old file untouched.
void ScriviDatiProfessionista(const DatiProfessionista& dati);

// Item 14 as printed: a file that holds no profession reads as an engineer's,
// as the title (TitoloProfessionista) already does.
std::string ProfessioneStampata(const DatiProfessionista& dati);

}  // namespace velto
