#pragma once
// The saved Lire appraisal case in Euro: INT_PES.DAP and INP_PES.DAP into
// INT_PES_E.DAP and INP_PES_E.DAP, through the shared conversion machinery
// (conversione_euro.h) under the code "PES".
namespace velto {

class LetturaDati;
class ScritturaDati;

// The converter of the machinery: the header's four texts on one line, the
// case file in its own layout with its advances and every lot amount turned
// into Euro by LireInEuro (periods, classes, kinds, difficulties and the rest
// of the advances record as they were), and the advances record written with
// it.
void ConversioneEuroPES(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro);

}  // namespace velto
