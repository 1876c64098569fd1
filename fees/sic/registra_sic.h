#pragma once
// What the site-safety coordination fee offers the menus and the Euro
// conversion window: its case input under "InputDatiSIC", its statement
// under "CalcoloParcellaSIC" and its converter under the codes "SC1" and
// "SC2". The program calls it before the menus are built.
// Inline, so that it is compiled where the program registers every module.
#include "conversione_euro.h"
#include "conversione_euro_sic.h"
#include "input_dati_sic.h"
#include "parcella_sic.h"
#include "registro.h"

namespace velto {

inline void RegistraSIC() {
    RegistraAzione("InputDatiSIC", InputDatiSIC);
    RegistraCalcolo("CalcoloParcellaSIC", [](double&) { CalcoloParcellaSIC(); });
    RegistraConvertitore("SC1", ConversioneEuroSIC);
    RegistraConvertitore("SC2", ConversioneEuroSIC);
}

}  // namespace velto
