#pragma once
// Registers the utility windows under the names the menus look up.

namespace velto {

void RegistraUtilita();

}  // namespace velto
