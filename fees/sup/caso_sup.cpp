/*
 * The one case instance the module shares, created at first use.
 */
#include "caso_sup.h"

namespace velto {

CasoSUP& CampiCasoSUP() {
    static CasoSUP campi;
    return campi;
}

}  // namespace velto
