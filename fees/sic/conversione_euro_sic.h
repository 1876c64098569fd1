#pragma once
// The saved Lire site-safety case in Euro: INT_SC1.DAP and INP_SC1.DAP into
// INT_SC1_E.DAP and INP_SC1_E.DAP (the same for "SC2"), through the shared
// conversion machinery (conversione_euro.h), registered under both codes.
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery, for the version in Gen.CodiceParcella: the
// header's four texts on one line, the case file in its own layout with its
// advances and both amounts of every item turned into Euro by LireInEuro
// (everything else as it was, flags with their 2s too), and the advances
// record written with it.
FunzioneConversione ConversioneEuroSIC;

}  // namespace velto
