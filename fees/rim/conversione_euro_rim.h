#pragma once
// The saved Lire case of the building-survey fee in Euro: INT_RIM.DAP and
// INP_RIM.DAP into INT_RIM_E.DAP and INP_RIM_E.DAP, through the shared
// conversion machinery (conversione_euro.h) under the code "RIM".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line; the
// case file with its advances turned into Euro by LireInEuro and every other
// item (areas, volumes, counts, surcharges, the reduction) as it was. The
// module's case fields then hold the converted case.
FunzioneConversione ConversioneEuroRIM;

}  // namespace velto
