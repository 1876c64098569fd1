/*
 * Blank removal, and left padding that right-aligns two texts by character count.
 */
#include "testi_allineati.h"

#include "cp1252.h"

#include <algorithm>

namespace velto {

std::string TogliSpazi(std::string testo) {
    std::erase(testo, ' ');
    return testo;
}

void PareggiaLunghezza(std::string& primo, std::string& secondo) {
    // Lengths are counted in characters, not bytes. Equal lengths insert nothing.
    const std::size_t n1 = ContaCaratteri(primo);
    const std::size_t n2 = ContaCaratteri(secondo);
    if (n1 <= n2)
        primo.insert(0, n2 - n1, ' ');
    else
        secondo.insert(0, n1 - n2, ' ');
}

}  // namespace velto
