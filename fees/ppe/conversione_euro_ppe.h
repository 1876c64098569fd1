#pragma once
// The saved Lire case of the expropriation-plan fee in Euro: INT_PPE.DAP and
// INP_PPE.DAP into INT_PPE_E.DAP and INP_PPE_E.DAP, through the shared
// conversion machinery (conversione_euro.h) under the code "PPE".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line; the
// five counts as they are, the advances turned into Euro by LireInEuro, the
// rest of the advances record as it is. The case read goes into
// CasoCorrentePPE.
FunzioneConversione ConversioneEuroPPE;

}  // namespace velto
