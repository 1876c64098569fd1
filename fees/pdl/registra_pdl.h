#pragma once
// What the design and works-direction fee offers the menus and the Euro
// conversion window: its case input under "InputDatiPDL", its statement
// under "CalcoloParcellaPDL" and its converter under the code "PDL". The
// program calls it before the menus are built.
namespace velto {

void RegistraPDL();

}  // namespace velto
