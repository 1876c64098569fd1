#pragma once
// What the floor and cantilever tools offer the menus: their windows under
// the names of shell/registro.h. The program calls it before the menus are
// built.
namespace velto {

void RegistraSolai();

}  // namespace velto
