/*
 * Registers the static-testing case input, statement and Euro converter by name; both fee codes
 * share one converter.
 */
#include "registra_cos.h"

#include "conversione_euro.h"
#include "conversione_euro_cos.h"
#include "input_dati_cos.h"
#include "parcella_cos.h"
#include "registro.h"

namespace velto {

void RegistraCOS() {
    RegistraAzione("InputDatiCOS", InputDatiCOS);
    // The registry passes a double& that this statement ignores.
    RegistraCalcolo("CalcoloParcellaCOS", [](double&) { CalcoloParcellaCOS(); });
    RegistraConvertitore("CS1", ConversioneEuroCOS);
    RegistraConvertitore("CS2", ConversioneEuroCOS);
}

}  // namespace velto
