#pragma once
// The input-routine kit: what every fee kind's case input (InputDati<CODE>)
// shares, from its first dialog to its last. The header is saved by its own
// O.K.; nothing else of the case reaches the disk before ConcludiInserimento,
// so an entry ended earlier (a data dialog closed from its close box or with
// Esc) leaves the saved case data exactly as they were. Files that could not
// be saved are found before the first dialog. Every step returns false when
// the entry ends there.
//
//   bool InputXXX::Esegui() {
//       caso_ = CasoXXX{};
//       if (!ApriInserimento([this] {
//               caso_ = LeggiCasoXXX(Gen.FileDati);   // the saved case
//               return caso_.Acconti;
//           }) ||
//           !TipoDiParcella(caso_.TipoParcella) ||
//           !IncaricoParziale("PARCELLA PER ...", caso_.IncaricoParziale) ||
//           !...the fee kind's own dialogs, each through Confermata...)
//           return false;
//       return ConcludiInserimento(caso_, RecordCasoXXX);  // its own records
//   }
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "file_dati.h"
#include "finestra.h"
#include "record_acconti.h"
#include "velto_gen.h"

namespace velto {

class ScritturaDati;

// Texts between the case (std::string, UTF-8) and the dialogs.
inline QString Q(const std::string& testo) { return QString::fromStdString(testo); }
inline std::string S(const QString& testo) { return testo.toStdString(); }

// Shows a dialog of the entry; false when the user closed it (close box or
// Esc), which ends the entry.
template <class F>
bool Confermata(F& finestra) {
    finestra.Mostra();
    return finestra.TipodiUscita() != 0;
}

// First, before any dialog, the header file Gen.NomeFileIntestazione and the
// input file Gen.FileDati must be files that can be saved (ControllaSalvabile):
// otherwise a message names the first that cannot and says why, and the
// entry ends before anything is typed, with nothing written. Then the header
// dialog (its O.K. saves the header; a close ends the entry with nothing
// written; a header file that does not read opens there to be typed anew,
// and the entry goes on from it as from any other); then, when the input
// file exists, the question new case or
// change. For a change `leggiCaso` reads the saved case and returns its
// advances; a case that cannot be read (ErroreFile) gives a message naming
// the file and ends the entry. Gen's advances become those of the case, or a
// new case's.
bool ApriInserimento(const std::function<RecordAcconti()>& leggiCaso);

// The kind of statement: `tipo` is proposed ("NORMALE", "CONSUNTIVA",
// "INTERROTTA", "SCISSA") and receives the choice. Without `scissa` the
// option "SCISSA" and its help stay visible but greyed.
bool TipoDiParcella(std::string& tipo, bool scissa = true);

// A yes/no question under `titolo`, with a warning text ("" for none):
// `risposta` is proposed ("SI" ticks yes, anything else no) and receives
// "SI" or "NO".
bool DomandaSiNo(const QString& titolo, const QString& domanda, const QString& avvertenza, std::string& risposta);

// The partial-assignment question under the fee kind's caption, with the
// warning that the program does not check whether the surcharge is due.
bool IncaricoParziale(const QString& titolo, std::string& risposta);

// Presets the class dialog (frmGEN_Classe) for lotto `numero` of an entry
// by lotti: a lotto of the saved case (`salvato`) shows its class and its
// category (none for classes "5" and "8") under an empty label, a new one
// "NUOVO LOTTO" with class 1, category a; the caption names the lotto.
void ProponiClasseLotto(int numero, bool salvato, const std::string& classe, const std::string& categoria);

// The end of the entry, once all its data dialogs have been confirmed:
//
//   ScritturaDati dati(Gen.FileDati);
//   dati.record({...});                      // the fee kind's own records
//   ConcludiInserimento(dati);
//
// In order: the input file is saved whole, replacing the saved case;
// frmGEN_Acconti is shown, preset with the advances of the case in Gen
// (new-case values, or those read from the saved case), and appends the
// advances record to Gen.FileDati. A file that cannot be saved gives a
// message naming it and ends the entry there: the result is false.
bool ConcludiInserimento(const ScritturaDati& dati);
// The same for a case whose records before the advances its fee kind's
// writer `scrivi` gives:  return ConcludiInserimento(caso_, RecordCasoXXX);
template <class Caso>
bool ConcludiInserimento(const Caso& caso, void (*scrivi)(ScritturaDati&, const Caso&)) {
    ScritturaDati dati(Gen.FileDati);
    scrivi(dati, caso);
    return ConcludiInserimento(dati);
}

// The whole entry of a fee kind whose case goes in through one data window
// and whose case fields last for the whole run (`campi`): with no case file
// the window shows the fields as they are, "VARIAZIONE" reads the saved case
// (`leggi`), any other answer starts from a new case. `preimposta` fills the
// window, `rileggi` takes its values back once it is hidden, `scrivi` gives
// the records of the case file before the advances. The fields hold the case
// shown, then the case saved.
template <class Caso, class Finestra>
void InserimentoUnaFinestra(Caso& campi, Caso (*leggi)(const std::filesystem::path&),
                            void (*preimposta)(Finestra&, const Caso&), void (*rileggi)(Finestra&, Caso&),
                            void (*scrivi)(ScritturaDati&, const Caso&)) {
    Caso caso = std::filesystem::exists(Gen.FileDati) ? Caso{} : campi;
    if (!ApriInserimento([&caso, leggi] {
            caso = leggi(Gen.FileDati);
            return caso.Acconti;
        }))
        return;
    caso.Acconti = AccontiDelCaso(Gen);
    campi = caso;

    auto& dati = Istanza<Finestra>();
    preimposta(dati, caso);
    if (!Confermata(dati))
        return;
    rileggi(dati, caso);
    dati.Scarica();
    campi = caso;
    ConcludiInserimento(caso, scrivi);
}

}  // namespace velto
