#pragma once
// What the floor and cantilever tools offer the menus: their windows under
// the names of shell/registro.h. The program calls it before the menus are
// built.
// Inline, so that it is compiled where the program registers every module.
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "registro.h"

namespace velto {

inline void RegistraSolai() {
    RegistraAzione("frmVER_SBALZI_P", [] { Istanza<frmVER_SBALZI_P>().Mostra(); });
    RegistraAzione("frmVER_SOLAIO_P", [] { Istanza<frmVER_SOLAIO_P>().Mostra(); });
    RegistraAzione("frmVER_SOLAIO_TRALIC", [] { Istanza<frmVER_SOLAIO_TRALIC>().Mostra(); });
}

}  // namespace velto
