#pragma once
// What the administrative-testing fee offers the menus and the Euro
// conversion window: its case input under "InputDatiCOA", its statement
// under "CalcoloParcellaCOA" and its converter under the code "COA". The
// program calls it before the menus are built.
namespace velto {

void RegistraCOA();

}  // namespace velto
