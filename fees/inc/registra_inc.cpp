/*
 * Registers the chief-engineer case input, statement and Euro converter; the lambda drops the
 * statement's double argument.
 */
#include "registra_inc.h"

#include "conversione_euro.h"
#include "conversione_euro_inc.h"
#include "input_dati_inc.h"
#include "parcella_inc.h"
#include "registro.h"

namespace velto {

void RegistraINC() {
    RegistraAzione("InputDatiINC", InputDatiINC);
    RegistraCalcolo("CalcoloParcellaINC", [](double&) { CalcoloParcellaINC(); });
    RegistraConvertitore("INC", ConversioneEuroINC);
}

}  // namespace velto
