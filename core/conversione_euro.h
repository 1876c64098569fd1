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
//   - a Euro case of the same kind already there, which the conversion
//     replaces, is first kept beside its files byte for byte, under
//     `<name>.sostituito` (then ".sostituito.2", ...: ConservaSostituito in
//     salvataggio.h), never over an earlier copy;
//   - only then both Euro files are saved, each under a temporary name
//     renamed into place;
//   - any failure throws ErroreFile naming the file that could not be read
//     or written.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lire_euro.h"
#include "record_acconti.h"

namespace velto {

class LetturaDati;
class ScritturaDati;

// A fee kind's converter is a function of this type, declared in its header
// as `FunzioneConversione ConversioneEuroXXX;` and defined with the four
// parameters spelt out.
using FunzioneConversione = void(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                                 ScritturaDati& datiEuro);
using Convertitore = std::function<FunzioneConversione>;

void RegistraConvertitore(const std::string& codice, Convertitore convertitore);
bool ConvertitoreRegistrato(const std::string& codice);
// Forgets every converter: tests start each case with none registered.
void SvuotaConvertitori();

// The two files of the Euro case of `codice`, header first:
// INT_<codice>_E.DAP and INP_<codice>_E.DAP.
std::array<std::string, 2> FileCasoEuro(const std::string& codice);

// Converts the case of `codice` as described above and gives the names of
// the copies kept of the Euro files it replaced (none when there was no Euro
// case). Throws ErroreFile; a code with no converter throws it naming the
// Lire input file. A Euro file that could not be replaced or a copy that
// could not be made throws before any Euro file changes, with no copy left
// (the text says that nothing was converted). A save that fails once the
// header was replaced leaves its copy, and the text says where it is.
std::vector<std::filesystem::path> ConvertiInEuro(const std::string& codice);

// For the user: where the copies of a replaced Euro case are kept, each name
// on a line of its own, then the working folder.
std::string TestoCopieConservate(const std::vector<std::filesystem::path>& copie);

// The usual header conversion: the four texts of the Lire header written as
// one record on one line.
void ConvertiIntestazione(LetturaDati& intestazione, ScritturaDati& intestazioneEuro);

// The converter of a fee kind whose case file is its own records followed by
// the advances record: the header as ConvertiIntestazione writes it; the
// case read whole by `leggi`, its advances turned into Euro by LireInEuro and
// its own amounts by `importiInEuro` (none when it is null), then written by
// `scrivi` followed by its advances record. Gives the Euro case. A reader
// that needs more than the file (its name, the fee code) is passed wrapped
// in a function of the file alone.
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

// The amounts `campi` (pointers to members) of the rows 1 to `numero` of a
// case's table `righe` in Euro, each by LireInEuro from its own Lire value:
//   ImportiRigheInEuro(caso.Voci, caso.NumeroVoci, &VoceXXX::Progetto, &VoceXXX::Eseguito);
template <class Righe, class... Campi>
void ImportiRigheInEuro(Righe& righe, int numero, Campi... campi) {
    for (int k = 1; k <= numero; ++k) ((righe[k].*campi = LireInEuro(righe[k].*campi)), ...);
}

// The amounts of a case of lots in Euro: the `ImportoLotto` of each of its
// `Lotti`, 1 to `NumeroLotti`, by LireInEuro.
template <class Caso>
void ImportiLottiInEuro(Caso& caso) {
    for (int k = 1; k <= caso.NumeroLotti; ++k) caso.Lotti[k].ImportoLotto = LireInEuro(caso.Lotti[k].ImportoLotto);
}

}  // namespace velto
