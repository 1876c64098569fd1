#pragma once
// The saved Lire public-works design case in Euro: INT_ESL.DAP and
// INP_ESL.DAP into INT_ESL_E.DAP and INP_ESL_E.DAP, through the shared
// conversion machinery (conversione_euro.h) under the code "ESL".
#include "caso_esl.h"
#include "conversione_euro.h"

namespace velto {

// The case with its advances and both amounts of every lotto turned into
// Euro by LireInEuro, each from its own Lire value; everything else as it was.
CasoESL CasoESLInEuro(const CasoESL& lire);

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with the amounts above in Euro, and the
// advances record written with it.
FunzioneConversione ConversioneEuroESL;

}  // namespace velto
