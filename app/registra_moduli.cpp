#include "registra_moduli.h"

#include "registra_agp.h"
#include "registra_coa.h"
#include "registra_pdl.h"
#include "registra_ppe.h"
#include "registra_rim.h"
#include "registra_sic.h"
#include "registra_stc.h"

namespace velto {

// One line per module.
void RegistraModuli() {
    RegistraPDL();
    RegistraCOA();
    RegistraAGP();
    RegistraPPE();
    RegistraSTC();
    RegistraRIM();
    RegistraSIC();
}

}  // namespace velto
