#include "registra_moduli.h"

#include "registra_pdl.h"
#include "registra_ppe.h"

namespace velto {

// One line per module.
void RegistraModuli() {
    RegistraPDL();
    RegistraPPE();
}

}  // namespace velto
