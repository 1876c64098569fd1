#pragma once
// What the site-safety coordination fee offers the menus and the Euro
// conversion window: its case input under "InputDatiSIC", its statement
// under "CalcoloParcellaSIC" and its converter under the codes "SC1" and
// "SC2". The program calls it before the menus are built.
namespace velto {

void RegistraSIC();

}  // namespace velto
