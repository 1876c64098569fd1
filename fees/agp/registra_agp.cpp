/*
 * Registers the price-update fee's case input, its statement calculation (whose double argument
 * the lambda ignores) and its Euro converter under their menu names and code.
 */
#include "registra_agp.h"

#include "conversione_euro.h"
#include "conversione_euro_agp.h"
#include "input_dati_agp.h"
#include "parcella_agp.h"
#include "registro.h"

namespace velto {

void RegistraAGP() {
    RegistraAzione("InputDatiAGP", InputDatiAGP);
    RegistraCalcolo("CalcoloParcellaAGP", [](double&) { CalcoloParcellaAGP(); });
    RegistraConvertitore("AGP", ConversioneEuroAGP);
}

}  // namespace velto
