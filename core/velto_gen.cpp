#include "velto_gen.h"

namespace velto {

StatoGenerale Gen;

}  // namespace velto
