#pragma once
// The saved Lire case of the design and works-direction fee in Euro:
// INT_PDL.DAP and INP_PDL.DAP into INT_PDL_E.DAP and INP_PDL_E.DAP, through
// the shared conversion machinery (conversione_euro.h) under the code "PDL".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with its advances, the five amounts of every
// row and the three amounts of every report of a row turned into Euro by
// LireInEuro (everything else as it was), and the advances record written
// with it.
FunzioneConversione ConversioneEuroPDL;

}  // namespace velto
