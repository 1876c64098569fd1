#include "caso_ppe.h"

namespace velto {

CasoPPE CasoCorrentePPE;

}  // namespace velto
