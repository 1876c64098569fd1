/*
 * Turns a value into the text of a display pattern. LeggiSchema reduces the pattern to counts and
 * flags, then FormatoSchema works on the 15-digit decimal text of the magnitude, so the rounding
 * is done on decimal digits and not on the binary value. The digits are cut or padded to the
 * pattern's decimals, rounded by carrying through trailing nines, then split back into whole and
 * decimal parts. FormatoMigliaia only builds the statements' pattern and hands it on.
 */
#include "formato_migliaia.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numeri_e_stringhe.h"
#include "testo_numero.h"

namespace velto {

namespace {

struct Schema {
    std::size_t cifreMinime = 0;  // "0" places before the decimals
    std::size_t decimali = 0;
    bool migliaia = false;
    bool virgola = false;  // the pattern has "."
};

Schema LeggiSchema(std::string_view schema) {
    Schema letto;
    const std::size_t punto = schema.find('.');
    const std::string_view interi = schema.substr(0, punto);
    const std::string_view decimali = punto == std::string_view::npos ? std::string_view() : schema.substr(punto + 1);
    for (const char c : interi) {
        if (c == '0')
            ++letto.cifreMinime;
        else if (c == ',')
            letto.migliaia = true;
        else if (c != '#')
            throw std::invalid_argument("FormatoSchema: schema non ammesso");
    }
    // The decimals may hold only "0"; each one is a decimal always shown.
    if (decimali.find_first_not_of('0') != std::string_view::npos)
        throw std::invalid_argument("FormatoSchema: schema non ammesso");
    letto.decimali = decimali.size();
    letto.virgola = punto != std::string_view::npos;
    return letto;
}

}  // namespace

std::string FormatoSchema(double valore, std::string_view schema) {
    const Schema letto = LeggiSchema(schema);
    if (!std::isfinite(valore))
        throw std::domain_error("FormatoSchema: valore non finito");
    // The 15 significant digits of the magnitude, never in exponent form.
    const std::string testo = Testo15Cifre(std::fabs(valore));
    const std::size_t punto = testo.find('.');
    std::string cifre = testo.substr(0, punto);
    const std::string decimaliTesto = punto == std::string::npos ? std::string() : testo.substr(punto + 1);
    const std::size_t mostrati = letto.decimali;
    // After this, cifre is the whole digits followed by exactly `mostrati` decimal digits, padded
    // with zeros: 6.03 in "####.00" gives "603".
    cifre += decimaliTesto.substr(0, mostrati) + std::string(mostrati - std::min(mostrati, decimaliTesto.size()), '0');
    // Half away from zero: the first digit dropped decides, on the magnitude.
    if (decimaliTesto.size() > mostrati && decimaliTesto[mostrati] >= '5') {
        // The carry turns trailing nines into zeros: 9.996 with two decimals gives "999", then
        // "000", and i reaches 0, so a "1" goes in front: "1000", read as 10,00.
        std::size_t i = cifre.size();
        while (i > 0 && cifre[i - 1] == '9') cifre[--i] = '0';
        if (i == 0)
            cifre.insert(cifre.begin(), '1');
        else
            ++cifre[i - 1];
    }
    std::string interi = cifre.substr(0, cifre.size() - mostrati);
    // Tested after rounding, so 0.004 with two decimals becomes "000" and gets no minus sign.
    const bool zero = cifre.find_first_not_of('0') == std::string::npos;
    // All leading zeros go, and only the pattern's "0" places come back: 0.5 in "####.00" leaves
    // no whole digits and reads ",50". When every digit is zero, find_first_not_of gives npos and
    // the min makes the erase take the whole string.
    interi.erase(0, std::min(interi.find_first_not_of('0'), interi.size()));
    if (interi.size() < letto.cifreMinime)
        interi.insert(0, letto.cifreMinime - interi.size(), '0');
    std::string risultato = (valore < 0 && !zero ? "-" : "") + (letto.migliaia ? SeparaMigliaia(interi) : interi);
    if (letto.virgola)
        risultato += "," + cifre.substr(cifre.size() - mostrati);
    return risultato;
}

std::string FormatoMigliaia(double valore, int decimali) {
    std::string schema = "###,##0";
    if (decimali > 0)
        schema += "." + std::string(static_cast<std::size_t>(decimali), '0');
    return FormatoSchema(valore, schema);
}

}  // namespace velto
