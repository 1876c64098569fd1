/*
 * Registers with the program's registry the site-safety case input, the statement calculation
 * (ignoring its numeric argument) and the Euro converter under "SC1" and "SC2".
 */
#include "registra_sic.h"

#include "conversione_euro.h"
#include "conversione_euro_sic.h"
#include "input_dati_sic.h"
#include "parcella_sic.h"
#include "registro.h"

namespace velto {

void RegistraSIC() {
    RegistraAzione("InputDatiSIC", InputDatiSIC);
    RegistraCalcolo("CalcoloParcellaSIC", [](double&) { CalcoloParcellaSIC(); });
    RegistraConvertitore("SC1", ConversioneEuroSIC);
    RegistraConvertitore("SC2", ConversioneEuroSIC);
}

}  // namespace velto
