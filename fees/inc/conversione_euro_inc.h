#pragma once
// The saved Lire chief-engineer case in Euro: INT_INC.DAP and INP_INC.DAP
// into INT_INC_E.DAP and INP_INC_E.DAP, through the shared conversion
// machinery (conversione_euro.h) under the code "INC".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with both amounts of every item and the
// advances turned into Euro by LireInEuro, everything else copied, and the
// advances record written with it.
FunzioneConversione ConversioneEuroINC;

}  // namespace velto
