/*
 * Registers both entries; the statement's lambda ignores the double that the calculation registry
 * passes it.
 */
#include "registra_sup.h"

#include "input_dati_sup.h"
#include "parcella_sup.h"
#include "registro.h"

namespace velto {

void RegistraSUP() {
    RegistraAzione("InputDatiSUP", InputDatiSUP);
    RegistraCalcolo("CalcoloParcellaSUP", [](double&) { CalcoloParcellaSUP(); });
}

}  // namespace velto
