/*
 * Reads the fourteen texts of UTENTE.DAG and derives from the profession text the title and the
 * profession as printed.
 */
#include "dati_professionista.h"

#include "file_dati.h"

namespace velto {

DatiProfessionista LeggiDatiProfessionista() {
    DatiProfessionista dati;
    VociDanneggiate danneggiate;
    LeggiDatiProfessionista(dati, danneggiate);
    // Every damaged item is gathered first, and then Lancia raises them together, so one error
    // names all of them.
    danneggiate.Lancia();
    return dati;
}

void LeggiDatiProfessionista(DatiProfessionista& dati, VociDanneggiate& danneggiate) {
    LetturaDati file("UTENTE.DAG", Origine::Utente);
    for (auto& voce : dati) danneggiate.Leggi(file, [&] { voce = file.testo(); });
}

std::string TitoloProfessionista(const DatiProfessionista& dati) {
    return dati[13].starts_with('A') ? "Dott. Arch. " : "Dott. Ing. ";
}

std::string ProfessioneStampata(const DatiProfessionista& dati) { return dati[13].empty() ? "Ingegnere" : dati[13]; }

}  // namespace velto
