#include "registra_moduli.h"

#include "registra_coa.h"
#include "registra_agp.h"
#include "registra_pdl.h"

namespace velto {

// One line per module.
void RegistraModuli() {
    RegistraPDL();
    RegistraCOA();
    RegistraAGP();
}

}  // namespace velto
