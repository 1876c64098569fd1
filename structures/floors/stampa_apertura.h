#pragma once
// The report of one opening of a floor window: the first case written
// replaces the file and starts with the report's title, every later case is
// appended to it; the cases are numbered from 1.
//
//   StampaApertura stampa("OUT_SBALZIP.DOC", {" TITOLO", ""});
//   stampa.Scrivi([&](Documento& d, int numero) { ... the case ... });
//   stampa.Azzera();   // the window opened again: the next case replaces
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "documento.h"

namespace velto {

class StampaApertura {
public:
    StampaApertura(std::filesystem::path file, std::vector<std::string> titolo)
        : file_(std::move(file)), titolo_(std::move(titolo)) {}

    const std::filesystem::path& File() const { return file_; }
    // Cases written since the last Azzera().
    int Numero() const { return numero_; }
    void Azzera() { numero_ = 0; }

    // Writes case Numero() + 1, which `caso` lays out; the count rises only
    // once the file holds it. Throws ErroreFile (the count and a saved file
    // as they were) when the file cannot be read for appending or written.
    void Scrivi(const std::function<void(Documento&, int numero)>& caso);

private:
    std::filesystem::path file_;
    std::vector<std::string> titolo_;
    int numero_ = 0;
};

}  // namespace velto
