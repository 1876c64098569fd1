#pragma once
// The statement document of a fee calculation. The fee dispatch opens it
// before the calculation and closes it afterwards; every statement routine
// writes its lines into it. Nothing reaches the disk before `Chiudi`: a
// calculation that fails calls `Scarta`, and no half statement is ever
// handed to the word processor (an older document of the same name stays).
#include <string>

namespace velto {

class DocumentoParcella {
public:
    // Starts an empty document that `Chiudi` will save as `nome`.
    void Apri(std::string nome);
    bool Aperto() const { return aperto_; }
    const std::string& Nome() const { return nome_; }

    // Saves the whole document (temporary name, then renamed into place) and
    // closes it. Throws ErroreFile naming the document when it cannot be saved.
    void Chiudi();
    // Drops what was written and closes, leaving the disk untouched.
    void Scarta();

private:
    std::string nome_;
    std::string testo_;
    bool aperto_ = false;
};

}  // namespace velto
