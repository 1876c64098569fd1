/*
 * Registers the appraisal fee's case input, statement and Euro converter; the statement ignores
 * the value the registry passes in.
 */
#include "registra_pes.h"

#include "conversione_euro.h"
#include "conversione_euro_pes.h"
#include "input_dati_pes.h"
#include "parcella_pes.h"
#include "registro.h"

namespace velto {

void RegistraPES() {
    RegistraAzione("InputDatiPES", InputDatiPES);
    RegistraCalcolo("CalcoloParcellaPES", [](double&) { CalcoloParcellaPES(); });
    RegistraConvertitore("PES", ConversioneEuroPES);
}

}  // namespace velto
