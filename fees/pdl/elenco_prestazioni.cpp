/*
 * Picks out, in the fixed Tab. B order, which letters of one services group a services string
 * contains.
 */
#include "elenco_prestazioni.h"

namespace velto {

std::string ElencoPrestazioniPDL(std::string_view prestazioni, std::string_view parte) {
    const std::string_view lettere = parte == "PROGETTO" ? "abcdef" : "ghil";
    std::string elenco;
    // The group sets the order, not the input: "fa+c" with "PROGETTO" gives "a+c+f", each letter
    // once.
    for (char lettera : lettere) {
        if (prestazioni.find(lettera) == std::string_view::npos)
            continue;
        if (!elenco.empty())
            elenco += '+';
        elenco += lettera;
    }
    return elenco;
}

}  // namespace velto
