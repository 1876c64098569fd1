#include "registra_solai.h"

#include "frmVER_SBALZI_P.h"
#include "registro.h"

namespace velto {

void RegistraSolai() {
    RegistraAzione("frmVER_SBALZI_P", [] { Istanza<frmVER_SBALZI_P>().Mostra(); });
}

}  // namespace velto
