/*
 * Registers the PDL case input, the statement under "CalcoloParcellaPDL" (its double argument is
 * ignored) and the Euro converter under "PDL".
 */
#include "registra_pdl.h"

#include "conversione_euro.h"
#include "conversione_euro_pdl.h"
#include "input_dati_pdl.h"
#include "parcella_pdl.h"
#include "registro.h"

namespace velto {

void RegistraPDL() {
    RegistraAzione("InputDatiPDL", InputDatiPDL);
    RegistraCalcolo("CalcoloParcellaPDL", [](double&) { CalcoloParcellaPDL(); });
    RegistraConvertitore("PDL", ConversioneEuroPDL);
}

}  // namespace velto
