/*
 * Registers the survey fee's data input, statement calculation and Euro converter under their
 * names.
 */
#include "registra_rpa.h"

#include "conversione_euro.h"
#include "conversione_euro_rpa.h"
#include "input_dati_rpa.h"
#include "parcella_rpa.h"
#include "registro.h"

namespace velto {

void RegistraRPA() {
    RegistraAzione("InputDatiRPA", InputDatiRPA);
    RegistraCalcolo("CalcoloParcellaRPA", CalcoloParcellaRPA);
    RegistraConvertitore("RPA", ConversioneEuroRPA);
}

}  // namespace velto
