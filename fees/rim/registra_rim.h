#pragma once
// What the building-survey fee offers the menus and the Euro conversion
// window: its case input under "InputDatiRIM", its statement under
// "CalcoloParcellaRIM" (with the dispatch's fee total) and its converter
// under the code "RIM". The program calls it before the menus are built.
namespace velto {

void RegistraRIM();

}  // namespace velto
