#pragma once
// What the procedure-support fee offers the Euro fee menu: its case input
// under "InputDatiSUP" and its statement under "CalcoloParcellaSUP". Euro
// only: nothing for the Lire menu and no converter. The program calls it
// before the menus are built.
namespace velto {

void RegistraSUP();

}  // namespace velto
