#pragma once
// What the condition-survey fee offers the menus and the Euro conversion
// window: its case input under "InputDatiSTC", its statement under
// "CalcoloParcellaSTC" and its converter under the code "STC". The program
// calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_stc.h"
#include "input_dati_stc.h"
#include "parcella_stc.h"
#include "registro.h"

namespace velto {

inline void RegistraSTC() {
    RegistraAzione("InputDatiSTC", InputDatiSTC);
    RegistraCalcolo("CalcoloParcellaSTC", [](double&) { CalcoloParcellaSTC(); });
    RegistraConvertitore("STC", ConversioneEuroSTC);
}

}  // namespace velto
