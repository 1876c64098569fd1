/*
 * Registers the administrative-testing fee's case input, statement and Euro converter; the
 * statement ignores the calculation slot's double argument.
 */
#include "registra_coa.h"

#include "conversione_euro.h"
#include "conversione_euro_coa.h"
#include "input_dati_coa.h"
#include "parcella_coa.h"
#include "registro.h"

namespace velto {

void RegistraCOA() {
    RegistraAzione("InputDatiCOA", InputDatiCOA);
    RegistraCalcolo("CalcoloParcellaCOA", [](double&) { CalcoloParcellaCOA(); });
    RegistraConvertitore("COA", ConversioneEuroCOA);
}

}  // namespace velto
