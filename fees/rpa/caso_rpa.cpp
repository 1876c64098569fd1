/*
 * Function-local static: zeroed on first call, kept for the whole run.
 */
#include "caso_rpa.h"

namespace velto {

CasoRPA& CampiCasoRPA() {
    static CasoRPA campi;
    return campi;
}

}  // namespace velto
