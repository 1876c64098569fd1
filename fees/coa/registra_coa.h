#pragma once
// What the administrative-testing fee offers the menus and the Euro
// conversion window: its case input under "InputDatiCOA", its statement
// under "CalcoloParcellaCOA" and its converter under the code "COA". The
// program calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_coa.h"
#include "input_dati_coa.h"
#include "parcella_coa.h"
#include "registro.h"

namespace velto {

inline void RegistraCOA() {
    RegistraAzione("InputDatiCOA", InputDatiCOA);
    RegistraCalcolo("CalcoloParcellaCOA", [](double&) { CalcoloParcellaCOA(); });
    RegistraConvertitore("COA", ConversioneEuroCOA);
}

}  // namespace velto
