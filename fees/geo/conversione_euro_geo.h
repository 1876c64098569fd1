#pragma once
// The saved Lire geotechnical case in Euro: INT_GEO.DAP and INP_GEO.DAP into
// INT_GEO_E.DAP and INP_GEO_E.DAP, through the shared conversion machinery
// (conversione_euro.h) under the code "GEO".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with the design and directed amounts of every
// row, the cost of surveys and tests and the advances turned into Euro by
// LireInEuro (everything else as it was), and the advances record written
// with it.
FunzioneConversione ConversioneEuroGEO;

}  // namespace velto
