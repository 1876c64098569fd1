/*
 * Keeps the statement in memory between Apri and Chiudi; only Chiudi writes it to disk.
 */
#include "documento_parcella.h"

namespace velto {

void DocumentoParcella::Apri(std::string nome) {
    static_cast<Documento&>(*this) = Documento{};
    nome_ = std::move(nome);
    aperto_ = true;
}

void DocumentoParcella::Chiudi() {
    if (!aperto_)
        return;
    // If salva throws, Scarta is skipped and the document stays open for the caller.
    salva(nome_);
    Scarta();
}

void DocumentoParcella::Scarta() {
    static_cast<Documento&>(*this) = Documento{};
    aperto_ = false;
}

}  // namespace velto
