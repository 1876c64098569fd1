/*
 * Collects the reasons of items that fail to read, keyed by their place in the file, and throws
 * them together as one ErroreFile.
 */
#include "voci_danneggiate.h"

#include "errore_file.h"
#include "file_dati.h"

namespace velto {

std::string MotiviUnoPerRiga(const std::map<int, std::string>& motivi) {
    std::string righe;
    for (const auto& [dato, motivo] : motivi) righe += (righe.empty() ? "" : "\n") + motivo;
    return righe;
}

bool VociDanneggiate::Leggi(LetturaDati& file, const std::function<void()>& leggi) {
    if (file.esaurito())
        return false;
    // Counted before reading, so a damaged item keeps its place; an exhausted file adds none.
    ++tentate_;
    try {
        leggi();
        return true;
    } catch (const ErroreFile& errore) {
        file_ = errore.file();
        motivi_.emplace(tentate_, errore.motivo());
        return false;
    }
}

bool VociDanneggiate::Letta(int dato) const { return dato >= 1 && dato <= tentate_ && !motivi_.contains(dato); }

void VociDanneggiate::Lancia() const {
    if (!motivi_.empty())
        throw ErroreFile(file_, MotiviUnoPerRiga(motivi_));
}

}  // namespace velto
