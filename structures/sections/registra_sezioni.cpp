/*
 * Registers under each window's class name a menu action that shows the shared instance of the
 * balcony, flanged-section and circular-section check windows.
 */
#include "registra_sezioni.h"

#include "frmVER_BALCONE.h"
#include "frmVER_FLESS_C1.h"
#include "frmVER_FLESS_T1.h"
#include "registro.h"

namespace velto {

void RegistraSezioni() {
    RegistraAzione("frmVER_BALCONE", [] { Istanza<frmVER_BALCONE>().Mostra(); });
    RegistraAzione("frmVER_FLESS_T1", [] { Istanza<frmVER_FLESS_T1>().Mostra(); });
    RegistraAzione("frmVER_FLESS_C1", [] { Istanza<frmVER_FLESS_C1>().Mostra(); });
}

}  // namespace velto
