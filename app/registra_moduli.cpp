#include "registra_moduli.h"

#include "registra_agp.h"
#include "registra_coa.h"
#include "registra_cos.h"
#include "registra_esl.h"
#include "registra_geo.h"
#include "registra_inc.h"
#include "registra_pdl.h"
#include "registra_pes.h"
#include "registra_ppe.h"
#include "registra_rim.h"
#include "registra_rpa.h"
#include "registra_sezioni.h"
#include "registra_sic.h"
#include "registra_solai.h"
#include "registra_stc.h"
#include "registra_sup.h"
#include "registra_utilita.h"

namespace velto {

// One line per module. Every module's Registra function is inline in its
// header, so all of them are compiled here: the start runs them from this
// one place of the program, instead of reading into memory a page of code
// of every module for a few lines each.
void RegistraModuli() {
    RegistraPDL();
    RegistraCOA();
    RegistraAGP();
    RegistraPPE();
    RegistraSTC();
    RegistraCOS();
    RegistraRIM();
    RegistraPES();
    RegistraRPA();
    RegistraGEO();
    RegistraESL();
    RegistraSIC();
    RegistraSUP();
    RegistraINC();
    RegistraUtilita();
    RegistraSezioni();
    RegistraSolai();
}

}  // namespace velto
