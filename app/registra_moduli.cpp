#include "registra_moduli.h"

#include "registra_pdl.h"
#include "registra_stc.h"

namespace velto {

// One line per module.
void RegistraModuli() {
    RegistraPDL();
    RegistraSTC();
}

}  // namespace velto
