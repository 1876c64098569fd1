#pragma once
// What the section checks offer the menus: the window "frmVER_FLESS_T1"
// (item VER_ST1). The program calls it before the menus are built.
namespace velto {

void RegistraSezioni();

}  // namespace velto
