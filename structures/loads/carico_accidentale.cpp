/*
 * Builds the live load as text. It starts from the category's table value, or "0" for categories 7
 * to 9. Then, only under categories 7, 8 and 9, it adds the roof, garage or archive figure. The
 * additional load comes last and always counts.
 */
#include "carico_accidentale.h"

#include "testo_carico.h"

namespace velto {

namespace {

// One step of the sum: the running text read back, plus `aggiunta`.
std::string Aggiungi(const std::string& testo, double aggiunta) {
    // Every step reads the running text back and writes the sum again, so the result is what the
    // text form holds after each addition.
    return TestoCarico(ValoreTestoCarico(testo) + aggiunta);
}

}  // namespace

std::string CaricoAccidentale(const SceltaAccidentale& scelta) {
    const int base = scelta.categoria >= 1 && scelta.categoria <= 6 ? kCarichiCategoria[scelta.categoria - 1] : 0;
    std::string testo = std::to_string(base);
    if (scelta.categoria == 7) {
        if (scelta.copertura >= 1 && scelta.copertura <= 5)
            testo = Aggiungi(testo, kCarichiCopertura[scelta.copertura - 1]);
        else if (scelta.copertura == 6)
            testo = Aggiungi(testo, scelta.dfCopertura);
    }
    if (scelta.categoria == 8) {
        if (scelta.rimessa == 1)
            testo = Aggiungi(testo, kCaricoRimessa);
        else if (scelta.rimessa == 2)
            testo = Aggiungi(testo, scelta.dfRimesse);
    }
    if (scelta.categoria == 9)
        testo = Aggiungi(testo, scelta.dfArchivi);
    return Aggiungi(testo, scelta.dfAltriCarichi);
}

}  // namespace velto
