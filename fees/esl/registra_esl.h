#pragma once
// What the public-works design fee offers the menus and the Euro conversion
// window: its case input under "InputDatiESL", its statement under
// "CalcoloParcellaESL" (handed the dispatch's running total) and its
// converter under the code "ESL". The program calls it before the menus are
// built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_esl.h"
#include "input_dati_esl.h"
#include "parcella_esl.h"
#include "registro.h"

namespace velto {

inline void RegistraESL() {
    RegistraAzione("InputDatiESL", InputDatiESL);
    RegistraCalcolo("CalcoloParcellaESL", CalcoloParcellaESL);
    RegistraConvertitore("ESL", ConversioneEuroESL);
}

}  // namespace velto
