/*
 * Registers the fee's case input, statement and Euro converter with the shared registry, under
 * their names and the code RIM.
 */
#include "registra_rim.h"

#include "conversione_euro.h"
#include "conversione_euro_rim.h"
#include "input_dati_rim.h"
#include "parcella_rim.h"
#include "registro.h"

namespace velto {

void RegistraRIM() {
    RegistraAzione("InputDatiRIM", InputDatiRIM);
    RegistraCalcolo("CalcoloParcellaRIM", CalcoloParcellaRIM);
    RegistraConvertitore("RIM", ConversioneEuroRIM);
}

}  // namespace velto
