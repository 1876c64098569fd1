#include "scrivi_professionista.h"

#include "file_dati.h"

namespace velto {

void ScriviDatiProfessionista(const DatiProfessionista& dati) {
    ScritturaDati file("UTENTE.DAG");
    for (const auto& voce : dati) file.record({voce});
    file.salva();
}

}  // namespace velto
