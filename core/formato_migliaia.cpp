#include "formato_migliaia.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numeri_e_stringhe.h"
#include "testo_numero.h"

namespace velto {

std::string FormatoMigliaia(double valore, int decimali) {
    if (!std::isfinite(valore))
        throw std::domain_error("FormatoMigliaia: valore non finito");
    // The 15 significant digits of the magnitude, never in exponent form.
    std::string testo = Testo15Cifre(std::fabs(valore));
    const std::size_t punto = testo.find('.');
    std::string cifre = testo.substr(0, punto);
    const std::string decimaliTesto = punto == std::string::npos ? std::string() : testo.substr(punto + 1);
    const std::size_t mostrati = static_cast<std::size_t>(decimali > 0 ? decimali : 0);
    cifre += decimaliTesto.substr(0, mostrati) + std::string(mostrati - std::min(mostrati, decimaliTesto.size()), '0');
    // Half away from zero: the first digit dropped decides, on the magnitude.
    if (decimaliTesto.size() > mostrati && decimaliTesto[mostrati] >= '5') {
        std::size_t i = cifre.size();
        while (i > 0 && cifre[i - 1] == '9') cifre[--i] = '0';
        if (i == 0)
            cifre.insert(cifre.begin(), '1');
        else
            ++cifre[i - 1];
    }
    const std::string interi = cifre.substr(0, cifre.size() - mostrati);
    const bool zero = cifre.find_first_not_of('0') == std::string::npos;
    std::string risultato = (valore < 0 && !zero ? "-" : "") + SeparaMigliaia(interi);
    if (mostrati > 0)
        risultato += "," + cifre.substr(cifre.size() - mostrati);
    return risultato;
}

}  // namespace velto
