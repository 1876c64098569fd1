#pragma once
// What the expropriation-plan fee offers the menus and the Euro conversion
// window: its case input under "InputDatiPPE", its statement under
// "CalcoloParcellaPPE" and its converter under the code "PPE". The program
// calls it before the menus are built.
namespace velto {

void RegistraPPE();

}  // namespace velto
