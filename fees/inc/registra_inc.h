#pragma once
// What the chief-engineer fee offers the menus and the Euro conversion
// window: its case input under "InputDatiINC", its statement under
// "CalcoloParcellaINC" and its converter under the code "INC". The program
// calls it before the menus are built.
namespace velto {

void RegistraINC();

}  // namespace velto
