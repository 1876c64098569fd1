/*
 * Formats the value with its pattern, drops every '.', turns ',' into '.', and parses the text
 * back; if parsing fails, the result stays 0.
 */
#include "valore_mostrato.h"

#include <charconv>
#include <string>

#include "formato_migliaia.h"

namespace velto {

double ValoreMostrato(double valore, std::string_view schema) {
    std::string testo;
    for (char c : FormatoSchema(valore, schema))
        if (c != '.')
            testo += c == ',' ? '.' : c;
    double letto = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), letto);
    return letto;
}

}  // namespace velto
