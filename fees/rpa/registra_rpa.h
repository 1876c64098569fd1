#pragma once
// What the topographic-survey fee offers the menus and the Euro conversion
// window: its case input under "InputDatiRPA", its statement under
// "CalcoloParcellaRPA" (with the dispatch's fee total) and its converter
// under the code "RPA". The program calls it before the menus are built.
namespace velto {

void RegistraRPA();

}  // namespace velto
