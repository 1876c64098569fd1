/*
 * Reads EDITOR.PER path by path, keeping the old value of any path that is refused.
 */
#include "percorsi_letti.h"

#include <filesystem>

namespace velto {

bool LeggiPercorsi(PercorsiProgrammi& percorsi, FileDanneggiato& danneggiato) {
    danneggiato.Azzera(kFileEditor);
    if (!std::filesystem::exists(kFileEditor))
        return false;
    PercorsiProgrammi letti;
    const VociDanneggiate voci = danneggiato.Leggi([&](VociDanneggiate& v) { LeggiEditorPer(letti, v); });
    bool presi = false;
    // Items are numbered from 1, and item `dato` is the member `kPercorsiEditorPer[dato - 1]`.
    for (int dato = 1; dato <= static_cast<int>(kPercorsiEditorPer.size()); ++dato) {
        const auto voce = kPercorsiEditorPer[static_cast<std::size_t>(dato - 1)];
        if (voci.Letta(dato) && danneggiato.Accetta(letti.*voce, kLunghezzaPercorso, dato)) {
            percorsi.*voce = letti.*voce;
            presi = true;
        }
    }
    // False when the file is missing or none of its paths was taken.
    return presi;
}

}  // namespace velto
