// A copy of the program reduced to its claim on the working folder, for the
// tests that need copies running as separate processes: it claims the
// current folder as the program does (PresaCartella), prints the outcome on
// a line ("presa", "in uso", "non scrivibile") and, when it holds the claim,
// keeps it until its standard input closes, or until it is killed.
#include <iostream>
#include <string>

#include "presa_cartella.h"

namespace {

const char* Esito(velto::EsitoPresa esito) {
    switch (esito) {
    case velto::EsitoPresa::Presa: return "presa";
    case velto::EsitoPresa::InUso: return "in uso";
    case velto::EsitoPresa::NonScrivibile: return "non scrivibile";
    }
    return "?";
}

}  // namespace

int main() {
    velto::PresaCartella presa;
    const velto::EsitoPresa esito = presa.Prendi();
    std::cout << Esito(esito) << std::endl;
    if (esito == velto::EsitoPresa::Presa) {
        for (std::string riga; std::getline(std::cin, riga);) {
        }
    }
    return 0;
}
