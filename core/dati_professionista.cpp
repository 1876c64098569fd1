#include "dati_professionista.h"

#include "file_dati.h"

namespace velto {

DatiProfessionista LeggiDatiProfessionista() {
    LetturaDati file("UTENTE.DAG", Origine::Utente);
    DatiProfessionista dati;
    for (auto& voce : dati) voce = file.testo();
    return dati;
}

std::string TitoloProfessionista(const DatiProfessionista& dati) {
    return dati[13].starts_with('A') ? "Dott. Arch. " : "Dott. Ing. ";
}

std::string ProfessioneStampata(const DatiProfessionista& dati) { return dati[13].empty() ? "Ingegnere" : dati[13]; }

}  // namespace velto
