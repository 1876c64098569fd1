#pragma once
// The saved Lire chief-engineer case in Euro: INT_INC.DAP and INP_INC.DAP
// into INT_INC_E.DAP and INP_INC_E.DAP, through the shared conversion
// machinery (conversione_euro.h) under the code "INC".

namespace velto {

class LetturaDati;
class ScritturaDati;

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with both amounts of every item and the
// advances turned into Euro by LireInEuro, everything else copied, and the
// advances record written with it.
void ConversioneEuroINC(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro);

}  // namespace velto
