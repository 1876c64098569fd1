#pragma once
// The statement document of a fee calculation. The fee dispatch opens it
// before the calculation and closes it afterwards; every statement routine
// writes its lines into it (the line model of Documento). Nothing reaches
// the disk before `Chiudi`: a calculation that fails calls `Scarta`, so no
// half statement is ever handed to the word processor, and an older
// document of the same name stays as it was.
#include <string>

#include "documento.h"

namespace velto {

class DocumentoParcella : public Documento {
public:
    // Starts an empty document that `Chiudi` will save as `nome`.
    void Apri(std::string nome);
    bool Aperto() const { return aperto_; }
    const std::string& Nome() const { return nome_; }

    // Saves the whole document and closes it. Throws ErroreScrittura naming
    // the document, which then stays open so that the caller can discard it.
    void Chiudi();
    // Drops what was written and closes, leaving the disk untouched.
    void Scarta();

private:
    std::string nome_;
    bool aperto_ = false;
};

}  // namespace velto
