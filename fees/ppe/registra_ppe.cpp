/*
 * Registers the expropriation-plan case entry, its statement and its Euro converter under their
 * names in the program's registry.
 */
#include "registra_ppe.h"

#include "conversione_euro.h"
#include "conversione_euro_ppe.h"
#include "input_dati_ppe.h"
#include "parcella_ppe.h"
#include "registro.h"

namespace velto {

void RegistraPPE() {
    RegistraAzione("InputDatiPPE", InputDatiPPE);
    RegistraCalcolo("CalcoloParcellaPPE", CalcoloParcellaPPE);
    RegistraConvertitore("PPE", ConversioneEuroPPE);
}

}  // namespace velto
