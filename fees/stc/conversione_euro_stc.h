#pragma once
// The saved Lire condition-survey case in Euro: INT_STC.DAP and INP_STC.DAP
// into INT_STC_E.DAP and INP_STC_E.DAP, through the shared conversion
// machinery (conversione_euro.h) under the code "STC".
#include "conversione_euro.h"

namespace velto {

// The converter of the machinery: the header's four texts on one line; the
// case in its own layout with only the advances turned into Euro by
// LireInEuro (the quantities, the date and the increase are no money).
FunzioneConversione ConversioneEuroSTC;

}  // namespace velto
