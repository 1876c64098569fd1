#pragma once
// What the static-testing fee offers the menus and the Euro conversion
// window: its case input under "InputDatiCOS", its statement under
// "CalcoloParcellaCOS" and its converter under the codes "CS1" and "CS2".
// The program calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_cos.h"
#include "input_dati_cos.h"
#include "parcella_cos.h"
#include "registro.h"

namespace velto {

inline void RegistraCOS() {
    RegistraAzione("InputDatiCOS", InputDatiCOS);
    RegistraCalcolo("CalcoloParcellaCOS", [](double&) { CalcoloParcellaCOS(); });
    RegistraConvertitore("CS1", ConversioneEuroCOS);
    RegistraConvertitore("CS2", ConversioneEuroCOS);
}

}  // namespace velto
