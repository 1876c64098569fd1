#pragma once
// The saved Lire price-update case in Euro: INT_AGP.DAP and INP_AGP.DAP into
// INT_AGP_E.DAP and INP_AGP_E.DAP, through the shared conversion machinery
// (conversione_euro.h) under the code "AGP".
#include "caso_agp.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// The case with its advances and every lotto amount turned into Euro by
// LireInEuro; everything else as it was.
CasoAGP CasoAGPInEuro(const CasoAGP& lire);

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with the amounts above in Euro, and the
// advances record written with it.
void ConversioneEuroAGP(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro);

}  // namespace velto
