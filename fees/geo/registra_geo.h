#pragma once
// What the geotechnical fee offers the menus and the Euro conversion window:
// its case input under "InputDatiGEO", its statement under
// "CalcoloParcellaGEO" and its converter under the code "GEO". The program
// calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_geo.h"
#include "input_dati_geo.h"
#include "parcella_geo.h"
#include "registro.h"

namespace velto {

inline void RegistraGEO() {
    RegistraAzione("InputDatiGEO", InputDatiGEO);
    RegistraCalcolo("CalcoloParcellaGEO", [](double&) { CalcoloParcellaGEO(); });
    RegistraConvertitore("GEO", ConversioneEuroGEO);
}

}  // namespace velto
