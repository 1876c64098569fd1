#pragma once
// What the expropriation-plan fee offers the menus and the Euro conversion
// window: its case input under "InputDatiPPE", its statement under
// "CalcoloParcellaPPE" and its converter under the code "PPE". The program
// calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_ppe.h"
#include "input_dati_ppe.h"
#include "parcella_ppe.h"
#include "registro.h"

namespace velto {

inline void RegistraPPE() {
    RegistraAzione("InputDatiPPE", InputDatiPPE);
    RegistraCalcolo("CalcoloParcellaPPE", CalcoloParcellaPPE);
    RegistraConvertitore("PPE", ConversioneEuroPPE);
}

}  // namespace velto
