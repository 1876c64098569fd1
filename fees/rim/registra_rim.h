#pragma once
// What the building-survey fee offers the menus and the Euro conversion
// window: its case input under "InputDatiRIM", its statement under
// "CalcoloParcellaRIM" (with the dispatch's fee total) and its converter
// under the code "RIM". The program calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_rim.h"
#include "input_dati_rim.h"
#include "parcella_rim.h"
#include "registro.h"

namespace velto {

inline void RegistraRIM() {
    RegistraAzione("InputDatiRIM", InputDatiRIM);
    RegistraCalcolo("CalcoloParcellaRIM", CalcoloParcellaRIM);
    RegistraConvertitore("RIM", ConversioneEuroRIM);
}

}  // namespace velto
