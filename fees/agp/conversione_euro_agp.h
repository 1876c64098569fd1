#pragma once
// The saved Lire price-update case in Euro: INT_AGP.DAP and INP_AGP.DAP into
// INT_AGP_E.DAP and INP_AGP_E.DAP, through the shared conversion machinery
// (conversione_euro.h) under the code "AGP".
namespace velto {

class LetturaDati;
class ScritturaDati;

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with its advances and every lotto amount turned
// into Euro by LireInEuro (method, author flag, period, classes and categories
// and the rest of the advances record as they were), and the advances record
// written with it.
void ConversioneEuroAGP(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro);

}  // namespace velto
