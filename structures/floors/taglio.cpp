#include "taglio.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "testo_numero.h"

namespace velto {

double Taglia(double valore, int decimali) {
    std::string testo;
    FormattaNumero(valore, testo, static_cast<std::int16_t>(decimali));
    // FormattaNumero's own read-back may add a digit in the 17th place,
    // which a box with fewer decimals refuses: the text itself is read.
    std::string cifre;
    for (const char c : testo)
        if (c != '.')
            cifre += c == ',' ? '.' : c;
    double letto = 0;
    std::from_chars(cifre.data(), cifre.data() + cifre.size(), letto);
    return letto == 0 ? 0.0 : letto;
}

}  // namespace velto
