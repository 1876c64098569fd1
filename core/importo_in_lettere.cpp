/*
 * Spells amounts in Italian words. CentinaiaInLettere spells 0 to 999 from the unit and tens
 * tables, and Gruppo puts a group's words before the name of its order. ImportoInLettere splits
 * the whole part into billions, millions, thousands and hundreds with Int (floor), spells each
 * group and joins them without blanks, then adds "/" and the cents taken from the text that
 * FormattaNumero gives.
 */
#include "importo_in_lettere.h"

#include <array>

#include "numeri_e_stringhe.h"
#include "testo_numero.h"

namespace velto {

namespace {

constexpr std::array<const char*, 20> kUnita = {"",         "uno",    "due",         "tre",      "quattro",
                                                "cinque",   "sei",    "sette",       "otto",     "nove",
                                                "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                                                "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
constexpr std::array<const char*, 10> kDecine = {"",          "",         "venti",    "trenta",  "quaranta",
                                                 "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
// Before "uno" and "otto" the tens lose their final vowel (ventuno, trentotto).
constexpr std::array<const char*, 10> kDecineTronche = {"",         "",        "vent",    "trent",  "quarant",
                                                        "cinquant", "sessant", "settant", "ottant", "novant"};

// Words of a group multiplied by its order: nothing for 0, the single word
// for 1 ("mille"), the group's words and the plural above ("duemila").
std::string Gruppo(int n, const char* uno, const char* plurale) {
    if (n == 0)
        return "";
    if (n == 1)
        return uno;
    return CentinaiaInLettere(n) + plurale;
}

}  // namespace

std::string CentinaiaInLettere(int n) {
    if (n < 0 || n > 999)
        return "";
    // 108: h is 1, giving "cento", and r is 8, below 20, so the unit table ends it: "centootto".
    const int h = n / 100;
    const int r = n - 100 * h;
    std::string parole;
    if (h == 1)
        parole = "cento";
    else if (h > 1)
        parole = std::string(kUnita[h]) + "cento";
    if (r < 20)
        return parole + kUnita[r];
    const int t = r / 10;
    const int u = r - 10 * t;
    // 38: t is 3 and u is 8, so the shortened tens are used: "trent" + "otto" gives "trentotto".
    if (u == 1 || u == 8)
        return parole + kDecineTronche[t] + kUnita[u];
    return parole + kDecine[t] + kUnita[u];
}

std::string ImportoInLettere(double& importo) {
    // The negated test also sends NaN to the empty result.
    if (!(importo >= 0 && importo < 1e12))
        return "";
    std::string parole;
    if (importo == 0) {
        parole = "zero";
    } else {
        double x = importo;
        std::string scarto;
        FormattaNumero(x, scarto, 0);
        const double g1 = Int(x / 1e9);
        x -= g1 * 1e9;
        const double g2 = Int(x / 1e6);
        x -= g2 * 1e6;
        const double g3 = Int(x / 1000);
        x -= g3 * 1000;
        // The hundreds are spelled apart from the last two digits: 2108 gives g3 2, "duemila",
        // then g4 1, "cento", and x 8, "otto": "duemilacentootto".
        const double g4 = Int(x / 100);
        x -= g4 * 100;
        parole = Gruppo(static_cast<int>(g1), "unmiliardo", "miliardi") +
                 Gruppo(static_cast<int>(g2), "unmilione", "milioni") + Gruppo(static_cast<int>(g3), "mille", "mila") +
                 Gruppo(static_cast<int>(g4), "cento", "cento") + CentinaiaInLettere(static_cast<int>(x));
    }
    std::string testo;
    FormattaNumero(importo, testo, -2);
    const auto virgola = testo.find(',');
    // The cents are the two characters after the "," of the text; with no "," they are "00".
    const std::string centesimi = virgola == std::string::npos ? "00" : testo.substr(virgola + 1, 2);
    return parole + "/" + centesimi;
}

}  // namespace velto
