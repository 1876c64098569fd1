#pragma once
// The saved Lire case of the administrative-testing fee in Euro: INT_COA.DAP
// and INP_COA.DAP into INT_COA_E.DAP and INP_COA_E.DAP, through the shared
// conversion machinery (conversione_euro.h) under the code "COA".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line; the
// case line with the works amount, and the advances record with the
// advances, turned into Euro by LireInEuro; everything else as it was.
FunzioneConversione ConversioneEuroCOA;

}  // namespace velto
