/*
 * Builds the plank-code list once and derives each code's length and height by splitting its text.
 * The weight comes from the code's last character, and a fit test checks the plank against a given
 * space.
 */
#include "tavelloni.h"

#include <sstream>

#include "numeri_e_stringhe.h"

namespace velto {

const std::vector<std::string>& CodiciTavelloni() {
    // The list is built on the first call only, with 2 + 5 + 3 × 10 = 37 codes.
    static const std::vector<std::string> codici = [] {
        std::vector<std::string> elenco = {"50 x 3", "60 x 3"};
        for (int lunghezza = 60; lunghezza <= 100; lunghezza += 10)
            elenco.push_back(std::to_string(lunghezza) + " x 4");
        for (int altezza : {6, 8, 10})
            for (int lunghezza = 60; lunghezza <= 150; lunghezza += 10)
                elenco.push_back(std::to_string(lunghezza) + " x " + std::to_string(altezza));
        return elenco;
    }();
    return codici;
}

MisureTavellone DividiTavellone(const std::string& codice) {
    std::istringstream parti(codice);
    std::string lunghezza, per, altezza;
    // The code is split at whitespace: "90 x 8" gives "90", "x" and "8", and the middle word is
    // read and ignored.
    parti >> lunghezza >> per >> altezza;
    return {Val(lunghezza), Val(altezza)};
}

double LunghezzaTavellone(const std::string& codice) { return DividiTavellone(codice).lunghezza; }

double AltezzaTavellone(const std::string& codice) { return DividiTavellone(codice).altezza; }

double PesoTavellone(const std::string& codice) {
    if (codice.empty())
        return 0;
    // Height-10 codes end in '0', so "60 x 10" weighs 45, while "100 x 4" weighs 29.
    switch (codice.back()) {
    case '3': return 25;
    case '4': return 29;
    case '6': return 33;
    case '8': return 38;
    case '0': return 45;
    default: return 0;
    }
}

EsitoTavellone ControllaTavellone(const MisureTavellone& misure, double altezzaMassima, double larghezza) {
    // The tests are strict and the height comes first, so a plank both too high and too wide
    // reports TroppoAlto.
    if (misure.altezza > altezzaMassima)
        return EsitoTavellone::TroppoAlto;
    if (misure.lunghezza > larghezza)
        return EsitoTavellone::TroppoLargo;
    return EsitoTavellone::Entra;
}

}  // namespace velto
