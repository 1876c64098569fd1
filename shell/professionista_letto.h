#pragma once
// UTENTE.DAG as the professional's data window takes it, for that window
// and for every document that prints those data (the statements, with their
// totals and the order's opinion, and the covering letter): a text that does
// not read, or that a box of the window would refuse typed
// (file_danneggiato.h), keeps its first value and marks the file as damaged;
// the texts after it are read all the same. No document is written from a
// damaged file, so that none carries what the window refuses.
//
//   DatiProfessionista dati;                  // the first values
//   LeggiProfessionista(dati, danneggiato_);  // the window
//
//   if (!ProfessionistaStampabile("LA PARCELLA NON È STATA CALCOLATA"))
//       return;                               // a document: told why
#include <QString>

#include "dati_professionista.h"
#include "file_danneggiato.h"

namespace velto {

// The characters each text box of the window holds.
inline constexpr int kLunghezzaDatoProfessionista = 256;

// Where the professional's data are typed anew.
inline constexpr const char* kDoveReinserireProfessionista =
    "I DATI DEL PROFESSIONISTA POSSONO ESSERE INSERITI DI NUOVO RICHIAMANDO L'OPZIONE DATI DEL PROFESSIONISTA DEL "
    "MENÙ PERSONALIZZAZIONE";

// Reads UTENTE.DAG, when it exists, into `dati`, a new load of `danneggiato`.
void LeggiProfessionista(DatiProfessionista& dati, FileDanneggiato& danneggiato);

// Whether UTENTE.DAG reads whole as the window takes it. When it does not:
// the message that names the file and its damaged items, then `nonFatto`
// (what was asked and is not done) and where the data are typed anew.
bool ProfessionistaStampabile(const QString& nonFatto);

}  // namespace velto
