#pragma once
// What the geotechnical fee offers the menus and the Euro conversion window:
// its case input under "InputDatiGEO", its statement under
// "CalcoloParcellaGEO" and its converter under the code "GEO". The program
// calls it before the menus are built.
namespace velto {

void RegistraGEO();

}  // namespace velto
