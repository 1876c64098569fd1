#pragma once
// What the condition-survey fee offers the menus and the Euro conversion
// window: its case input under "InputDatiSTC", its statement under
// "CalcoloParcellaSTC" and its converter under the code "STC". The program
// calls it before the menus are built.
namespace velto {

void RegistraSTC();

}  // namespace velto
