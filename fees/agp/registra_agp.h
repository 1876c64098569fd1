#pragma once
// What the price-update fee offers the menus and the Euro conversion window:
// its case input under "InputDatiAGP", its statement under
// "CalcoloParcellaAGP" and its converter under the code "AGP". The program
// calls it before the menus are built.
namespace velto {

void RegistraAGP();

}  // namespace velto
