#pragma once
// What the design and works-direction fee offers the menus and the Euro
// conversion window: its case input under "InputDatiPDL", its statement
// under "CalcoloParcellaPDL" and its converter under the code "PDL". The
// program calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_pdl.h"
#include "input_dati_pdl.h"
#include "parcella_pdl.h"
#include "registro.h"

namespace velto {

inline void RegistraPDL() {
    RegistraAzione("InputDatiPDL", InputDatiPDL);
    RegistraCalcolo("CalcoloParcellaPDL", [](double&) { CalcoloParcellaPDL(); });
    RegistraConvertitore("PDL", ConversioneEuroPDL);
}

}  // namespace velto
