#pragma once
// The saved Lire case of the static-testing fee in Euro: INT_CS1.DAP and
// INP_CS1.DAP into INT_CS1_E.DAP and INP_CS1_E.DAP (the same for "CS2"),
// through the shared conversion machinery (conversione_euro.h), registered
// under both codes.
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line; the
// total, the period amounts, the verified amounts and the advances turned
// into Euro by LireInEuro, each by itself (the Euro total is the converted
// Lire total, not the sum of the converted periods); everything else as it
// was.
FunzioneConversione ConversioneEuroCOS;

}  // namespace velto
