#include "documento_parcella.h"

#include <filesystem>
#include <fstream>

#include "errore_file.h"

namespace velto {

void DocumentoParcella::Apri(std::string nome) {
    nome_ = std::move(nome);
    testo_.clear();
    aperto_ = true;
}

void DocumentoParcella::Chiudi() {
    if (!aperto_) return;
    const std::string provvisorio = nome_ + ".tmp";
    {
        std::ofstream file(provvisorio, std::ios::binary | std::ios::trunc);
        file.write(testo_.data(), static_cast<std::streamsize>(testo_.size()));
        if (!file.flush()) throw ErroreFile(nome_, "impossibile scrivere il documento");
    }
    std::error_code errore;
    std::filesystem::rename(provvisorio, nome_, errore);
    if (errore) throw ErroreFile(nome_, "impossibile scrivere il documento");
    Scarta();
}

void DocumentoParcella::Scarta() {
    testo_.clear();
    aperto_ = false;
}

}  // namespace velto
