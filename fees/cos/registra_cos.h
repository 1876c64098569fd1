#pragma once
// What the static-testing fee offers the menus and the Euro conversion
// window: its case input under "InputDatiCOS", its statement under
// "CalcoloParcellaCOS" and its converter under the codes "CS1" and "CS2".
// The program calls it before the menus are built.
namespace velto {

void RegistraCOS();

}  // namespace velto
