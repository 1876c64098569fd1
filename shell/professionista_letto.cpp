#include "professionista_letto.h"

#include <filesystem>

#include "avviso_errore_file.h"
#include "file_iniziali.h"

namespace velto {

void LeggiProfessionista(DatiProfessionista& dati, FileDanneggiato& danneggiato) {
    danneggiato.Azzera(kFileUtente);
    if (!std::filesystem::exists(kFileUtente))
        return;
    DatiProfessionista letti = dati;
    danneggiato.Leggi([&](VociDanneggiate& voci) { LeggiDatiProfessionista(letti, voci); });
    // Items 1 to 13 have a text box each; the profession, a choice of two,
    // takes any text (the statements print it as it stands).
    for (std::size_t i = 0; i < letti.size(); ++i) {
        const int dato = static_cast<int>(i + 1);
        if (i + 1 == letti.size() || danneggiato.Accetta(letti[i], kLunghezzaDatoProfessionista, dato))
            dati[i] = letti[i];
    }
}

bool ProfessionistaStampabile(const QString& nonFatto) {
    DatiProfessionista dati;
    FileDanneggiato danneggiato;
    LeggiProfessionista(dati, danneggiato);
    if (!danneggiato.Danneggiato())
        return true;
    AvvisoErroreFile(danneggiato.Errore(), nonFatto + ": " + kDoveReinserireProfessionista);
    return false;
}

}  // namespace velto
