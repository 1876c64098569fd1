#pragma once
// Conversion of a saved Lire case (INT_<code>.DAP, INP_<code>.DAP) into the
// same case in Euro (INT_<code>_E.DAP, INP_<code>_E.DAP).
//
// Each fee kind registers its converter under its fee code; the kinds that
// share one (CS1 and CS2, SC1 and SC2) register it under both codes. A
// converter only turns items into records: it reads the Lire case from the
// two readers, in the layout of its files, and writes the Euro case into the
// two writers, converting money with LireInEuro. The machinery around it
// guarantees for every fee kind that
//   - both Lire files are read and checked whole (every item read, nothing
//     left over) before anything is written;
//   - only then both Euro files are saved, each under a temporary name
//     renamed into place;
//   - any failure throws ErroreFile naming the file that could not be read
//     or written.
#include <functional>
#include <string>

#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

using Convertitore = std::function<void(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                                        ScritturaDati& datiEuro)>;

void RegistraConvertitore(const std::string& codice, Convertitore convertitore);
bool ConvertitoreRegistrato(const std::string& codice);
// Forgets every converter: tests start each case with none registered.
void SvuotaConvertitori();

// Converts the case of `codice` as described above. Throws ErroreFile; a
// code with no converter throws it naming the Lire input file.
void ConvertiInEuro(const std::string& codice);

// The usual header conversion: the four texts of the Lire header written as
// one record on one line.
void ConvertiIntestazione(LetturaDati& intestazione, ScritturaDati& intestazioneEuro);

// The converter of a fee kind whose case file is its own records followed by
// the advances record: the header as ConvertiIntestazione writes it; the
// case read whole by `leggi`, its advances turned into Euro by LireInEuro and
// its own amounts by `importiInEuro` (none when it is null), then written by
// `scrivi` followed by its advances record. Gives the Euro case.
//
//   void ConversioneEuroXXX(LetturaDati& i, LetturaDati& d, ScritturaDati& ie, ScritturaDati& de) {
//       ConvertiCasoConAcconti<CasoXXX>(i, d, ie, de, LeggiCasoXXX, RecordCasoXXX, ImportiLottiInEuro);
//   }
template <class Caso>
Caso ConvertiCasoConAcconti(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                            ScritturaDati& datiEuro, Caso (*leggi)(LetturaDati&),
                            void (*scrivi)(ScritturaDati&, const Caso&), void (*importiInEuro)(Caso&) = nullptr) {
    ConvertiIntestazione(intestazione, intestazioneEuro);
    Caso caso = leggi(dati);
    caso.Acconti.Acconti = LireInEuro(caso.Acconti.Acconti);
    if (importiInEuro)
        importiInEuro(caso);
    scrivi(datiEuro, caso);
    ScriviRecordAcconti(datiEuro, caso.Acconti);
    return caso;
}

// The amounts of a case of lots in Euro: the `ImportoLotto` of each of its
// `Lotti`, 1 to `NumeroLotti`, by LireInEuro.
template <class Caso>
void ImportiLottiInEuro(Caso& caso) {
    for (int k = 1; k <= caso.NumeroLotti; ++k) caso.Lotti[k].ImportoLotto = LireInEuro(caso.Lotti[k].ImportoLotto);
}

}  // namespace velto
