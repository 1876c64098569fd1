/*
 * Turns a load into its text and reads such a text back.
 */
#include "testo_carico.h"

#include <charconv>

#include "numeri_e_stringhe.h"

namespace velto {

std::string TestoCarico(double carico) { return FormaGenerale(carico); }

double ValoreTestoCarico(const std::string& testo) {
    std::string numero = testo;
    for (char& c : numero)
        if (c == ',')
            c = '.';
    double valore = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    // from_chars wants a dot and the whole text, so "12,5" gives 12.5, while " 12,5" or "12,5 kg"
    // give 0.
    return errore == std::errc() && fine == numero.data() + numero.size() ? valore : 0;
}

}  // namespace velto
