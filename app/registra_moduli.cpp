#include "registra_moduli.h"

#include "registra_pdl.h"
#include "registra_rim.h"

namespace velto {

// One line per module.
void RegistraModuli() {
    RegistraPDL();
    RegistraRIM();
}

}  // namespace velto
