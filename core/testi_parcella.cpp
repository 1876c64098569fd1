/*
 * Builds short statement texts: a coefficient as fixed comma text, and the class/category label.
 */
#include "testi_parcella.h"

namespace velto {

std::string TestoCoefficiente(double k) {
    // The comparisons are exact, so a computed value that is only close to 0.7 gives "1,00".
    if (k == 0.7)
        return "0,70";
    if (k == 1.2)
        return "1,20";
    if (k == 1.1)
        return "1,10";
    if (k == 1.4)
        return "1,40";
    return "1,00";
}

std::string TestoClasseCategoria(std::string_view classe, std::string_view categoria) {
    std::string testo(classe);
    // Classes 5 and 8 print without their category, even when one is passed.
    if (classe != "5" && classe != "8") {
        testo += '/';
        testo += categoria;
    }
    return testo;
}

}  // namespace velto
