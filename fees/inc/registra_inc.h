#pragma once
// What the chief-engineer fee offers the menus and the Euro conversion
// window: its case input under "InputDatiINC", its statement under
// "CalcoloParcellaINC" and its converter under the code "INC". The program
// calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_inc.h"
#include "input_dati_inc.h"
#include "parcella_inc.h"
#include "registro.h"

namespace velto {

inline void RegistraINC() {
    RegistraAzione("InputDatiINC", InputDatiINC);
    RegistraCalcolo("CalcoloParcellaINC", [](double&) { CalcoloParcellaINC(); });
    RegistraConvertitore("INC", ConversioneEuroINC);
}

}  // namespace velto
