#pragma once
// The saved Lire case of the topographic-survey fee in Euro: INT_RPA.DAP and
// INP_RPA.DAP into INT_RPA_E.DAP and INP_RPA_E.DAP, through the shared
// conversion machinery (conversione_euro.h) under the code "RPA".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line; the
// case file with its advances turned into Euro by LireInEuro and every other
// item (hectares, slopes, checks, km, widths, counts, the reduction) as it was. The
// module's case fields then hold the converted case.
FunzioneConversione ConversioneEuroRPA;

}  // namespace velto
