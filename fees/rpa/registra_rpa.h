#pragma once
// What the topographic-survey fee offers the menus and the Euro conversion
// window: its case input under "InputDatiRPA", its statement under
// "CalcoloParcellaRPA" (with the dispatch's fee total) and its converter
// under the code "RPA". The program calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_rpa.h"
#include "input_dati_rpa.h"
#include "parcella_rpa.h"
#include "registro.h"

namespace velto {

inline void RegistraRPA() {
    RegistraAzione("InputDatiRPA", InputDatiRPA);
    RegistraCalcolo("CalcoloParcellaRPA", CalcoloParcellaRPA);
    RegistraConvertitore("RPA", ConversioneEuroRPA);
}

}  // namespace velto
