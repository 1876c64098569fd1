#pragma once
// The saved Lire case of the building-survey fee in Euro: INT_RIM.DAP and
// INP_RIM.DAP into INT_RIM_E.DAP and INP_RIM_E.DAP, through the shared
// conversion machinery (conversione_euro.h) under the code "RIM".
namespace velto {

class LetturaDati;
class ScritturaDati;

// The converter of the machinery: the header's four texts on one line; the
// case file with its advances turned into Euro by LireInEuro and every other
// item (areas, volumes, counts, surcharges, the reduction) as it was. The
// module's case fields then hold the converted case.
void ConversioneEuroRIM(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro);

}  // namespace velto
