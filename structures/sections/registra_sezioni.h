#pragma once
// What the section checks offer the menus: the flanged and circular section
// windows and the stone balcony. The program calls it before the menus are
// built.
// Inline, so that it is compiled where the program registers every module.
#include "frmVER_BALCONE.h"
#include "frmVER_FLESS_C1.h"
#include "frmVER_FLESS_T1.h"
#include "registro.h"

namespace velto {

inline void RegistraSezioni() {
    RegistraAzione("frmVER_BALCONE", [] { Istanza<frmVER_BALCONE>().Mostra(); });
    RegistraAzione("frmVER_FLESS_T1", [] { Istanza<frmVER_FLESS_T1>().Mostra(); });
    RegistraAzione("frmVER_FLESS_C1", [] { Istanza<frmVER_FLESS_C1>().Mostra(); });
}

}  // namespace velto
