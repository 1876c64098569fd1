#pragma once
// What the appraisal fee offers the menus and the Euro conversion window:
// its case input under "InputDatiPES", its statement under
// "CalcoloParcellaPES" and its converter under the code "PES". The program
// calls it before the menus are built.
namespace velto {

void RegistraPES();

}  // namespace velto
