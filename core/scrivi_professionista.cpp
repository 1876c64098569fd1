/*
 * Writes each item of the professional's data as a record of its own in UTENTE.DAG, and picks the
 * profession to print.
 */
#include "scrivi_professionista.h"

#include "file_dati.h"

namespace velto {

void ScriviDatiProfessionista(const DatiProfessionista& dati) {
    ScritturaDati file("UTENTE.DAG");
    for (const auto& voce : dati) file.record({voce});
    file.salva();
}

std::string ProfessioneStampata(const DatiProfessionista& dati) {
    return dati[13].empty() ? "Ingegnere" : dati[13];
}

}  // namespace velto
