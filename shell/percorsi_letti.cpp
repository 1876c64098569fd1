#include "percorsi_letti.h"

#include <filesystem>

namespace velto {

bool LeggiPercorsi(PercorsiProgrammi& percorsi, FileDanneggiato& danneggiato) {
    danneggiato.Azzera(kFileEditor);
    if (!std::filesystem::exists(kFileEditor))
        return false;
    PercorsiProgrammi letti;
    int n = 0;
    try {
        LeggiEditorPer(letti, n);
    } catch (const ErroreFile& errore) {
        danneggiato.Segnala(errore);
    }
    bool presi = false;
    for (int dato = 1; dato <= n; ++dato) {
        const auto voce = kPercorsiEditorPer[static_cast<std::size_t>(dato - 1)];
        if (danneggiato.Accetta(letti.*voce, kLunghezzaPercorso, dato)) {
            percorsi.*voce = letti.*voce;
            presi = true;
        }
    }
    return presi;
}

}  // namespace velto
