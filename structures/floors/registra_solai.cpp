/*
 * Registers the three floor and cantilever windows under their own names; each action shows the
 * window that Istanza gives for its type.
 */
#include "registra_solai.h"

#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "registro.h"

namespace velto {

void RegistraSolai() {
    RegistraAzione("frmVER_SBALZI_P", [] { Istanza<frmVER_SBALZI_P>().Mostra(); });
    RegistraAzione("frmVER_SOLAIO_P", [] { Istanza<frmVER_SOLAIO_P>().Mostra(); });
    RegistraAzione("frmVER_SOLAIO_TRALIC", [] { Istanza<frmVER_SOLAIO_TRALIC>().Mostra(); });
}

}  // namespace velto
