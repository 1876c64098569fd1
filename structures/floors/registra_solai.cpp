#include "registra_solai.h"

namespace velto {

// No floor or cantilever window exists yet: their menu items stay disabled.
void RegistraSolai() {}

}  // namespace velto
