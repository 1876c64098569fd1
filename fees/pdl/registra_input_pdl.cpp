/*
 * Registers the PDL case input under "InputDatiPDL" and its Euro converter under "PDL", with no
 * statement calculation.
 */
#include "registra_input_pdl.h"

#include "conversione_euro.h"
#include "conversione_euro_pdl.h"
#include "input_dati_pdl.h"
#include "registro.h"

namespace velto {

void RegistraInputPDL() {
    RegistraAzione("InputDatiPDL", InputDatiPDL);
    RegistraConvertitore("PDL", ConversioneEuroPDL);
}

}  // namespace velto
