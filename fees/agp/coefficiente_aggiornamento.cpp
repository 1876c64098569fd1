/*
 * Picks the update coefficient from the class and, for classes 1 and 7, the category, writing it
 * into the caller's variable.
 */
#include "coefficiente_aggiornamento.h"

namespace velto {

void CoefficienteAggiornamento(std::string_view classe, std::string_view categoria, double& coefficiente) {
    if (classe == "1") {
        const bool semplice = categoria == "a" || categoria == "b" || categoria == "c" || categoria == "d";
        coefficiente = semplice ? 0.10 : 0.08;
    } else if (classe == "2" || classe == "3") {
        coefficiente = 0.10;
    } else if (classe == "4" || classe == "5") {
        coefficiente = 0.07;
    } else if (classe == "6") {
        coefficiente = 0.12;
    } else if (classe == "7") {
        // Category "c", or any other than "a" and "b", gives 0.04.
        coefficiente = categoria == "a" ? 0.05 : categoria == "b" ? 0.045 : 0.04;
    } else if (classe == "8" || classe == "9") {
        coefficiente = 0.05;
    }
}

}  // namespace velto
