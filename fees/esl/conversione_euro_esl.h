#pragma once
// The saved Lire public-works design case in Euro: INT_ESL.DAP and
// INP_ESL.DAP into INT_ESL_E.DAP and INP_ESL_E.DAP, through the shared
// conversion machinery (conversione_euro.h) under the code "ESL".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with its advances and both amounts of every
// lotto turned into Euro by LireInEuro (everything else as it was), and the
// advances record written with it.
FunzioneConversione ConversioneEuroESL;

}  // namespace velto
