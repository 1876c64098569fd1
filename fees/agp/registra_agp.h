#pragma once
// What the price-update fee offers the menus and the Euro conversion window:
// its case input under "InputDatiAGP", its statement under
// "CalcoloParcellaAGP" and its converter under the code "AGP". The program
// calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_agp.h"
#include "input_dati_agp.h"
#include "parcella_agp.h"
#include "registro.h"

namespace velto {

inline void RegistraAGP() {
    RegistraAzione("InputDatiAGP", InputDatiAGP);
    RegistraCalcolo("CalcoloParcellaAGP", [](double&) { CalcoloParcellaAGP(); });
    RegistraConvertitore("AGP", ConversioneEuroAGP);
}

}  // namespace velto
