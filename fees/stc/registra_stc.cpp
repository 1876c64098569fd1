/*
 * Registers the condition-survey input action, the statement calculation and the Euro converter,
 * each under its own name. The calculation ignores its double argument.
 */
#include "registra_stc.h"

#include "conversione_euro.h"
#include "conversione_euro_stc.h"
#include "input_dati_stc.h"
#include "parcella_stc.h"
#include "registro.h"

namespace velto {

void RegistraSTC() {
    RegistraAzione("InputDatiSTC", InputDatiSTC);
    RegistraCalcolo("CalcoloParcellaSTC", [](double&) { CalcoloParcellaSTC(); });
    RegistraConvertitore("STC", ConversioneEuroSTC);
}

}  // namespace velto
