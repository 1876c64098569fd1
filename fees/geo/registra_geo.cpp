/*
 * Registers the geotechnical fee's case input, its statement and its Euro converter under the
 * names the menus look up.
 */
#include "registra_geo.h"

#include "conversione_euro.h"
#include "conversione_euro_geo.h"
#include "input_dati_geo.h"
#include "parcella_geo.h"
#include "registro.h"

namespace velto {

void RegistraGEO() {
    RegistraAzione("InputDatiGEO", InputDatiGEO);
    RegistraCalcolo("CalcoloParcellaGEO", [](double&) { CalcoloParcellaGEO(); });
    RegistraConvertitore("GEO", ConversioneEuroGEO);
}

}  // namespace velto
