#pragma once
// What the appraisal fee offers the menus and the Euro conversion window:
// its case input under "InputDatiPES", its statement under
// "CalcoloParcellaPES" and its converter under the code "PES". The program
// calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_pes.h"
#include "input_dati_pes.h"
#include "parcella_pes.h"
#include "registro.h"

namespace velto {

inline void RegistraPES() {
    RegistraAzione("InputDatiPES", InputDatiPES);
    RegistraCalcolo("CalcoloParcellaPES", [](double&) { CalcoloParcellaPES(); });
    RegistraConvertitore("PES", ConversioneEuroPES);
}

}  // namespace velto
