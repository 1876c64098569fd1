#pragma once
// What the procedure-support fee offers the Euro fee menu: its case input
// under "InputDatiSUP" and its statement under "CalcoloParcellaSUP". Euro
// only: nothing for the Lire menu and no converter. The program calls it
// before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "input_dati_sup.h"
#include "parcella_sup.h"
#include "registro.h"

namespace velto {

inline void RegistraSUP() {
    RegistraAzione("InputDatiSUP", InputDatiSUP);
    RegistraCalcolo("CalcoloParcellaSUP", [](double&) { CalcoloParcellaSUP(); });
}

}  // namespace velto
