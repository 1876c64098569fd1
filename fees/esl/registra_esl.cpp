/*
 * Registers the public-works design fee's case input, statement and Euro converter under their
 * names and fee code.
 */
#include "registra_esl.h"

#include "conversione_euro.h"
#include "conversione_euro_esl.h"
#include "input_dati_esl.h"
#include "parcella_esl.h"
#include "registro.h"

namespace velto {

void RegistraESL() {
    RegistraAzione("InputDatiESL", InputDatiESL);
    RegistraCalcolo("CalcoloParcellaESL", CalcoloParcellaESL);
    RegistraConvertitore("ESL", ConversioneEuroESL);
}

}  // namespace velto
