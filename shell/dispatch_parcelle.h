#pragma once
// The fee dispatch: the items "Input Dati" and "Calcolo" of the fee menus
// set Gen.CodiceParcella and call one of these two routines, which name the
// case files after the fee code and the currency and call the fee kind's
// routine registered under the dispatch table's name (registro.h).
#include <string>

namespace velto {

// Routine names of a fee code: empty when the code has no such routine.
struct RoutineParcella {
    std::string input;
    std::string calcolo;
};
RoutineParcella RoutineDelCodice(const std::string& codice);

// Case names of the current code and currency into NomeFileIntestazione and
// FileDati; then the fee kind's input routine, if the code has one.
void InputParcella();

// Case names as above; refuses with a message when UTENTE.DAG, the header
// file or the input file is missing, or when UTENTE.DAG holds what its
// window refuses (professionista_letto.h); otherwise opens the statement document
// OUT_<code>.DOC (OUT_<code>_E.DOC in Euro), shows the criteria, runs the
// calculation, saves the document and opens it in the word processor. A
// calculation stopped by an unreadable file gives that error's message, one
// stopped by anything else a message in the program's words; neither leaves
// a document behind.
void CalcolaParcella();

// "NON ESISTE IL FILE DEI DATI DEL PROFESSIONISTA" (the covering letter
// shows it too).
void AvvisoMancaUtente();

}  // namespace velto
