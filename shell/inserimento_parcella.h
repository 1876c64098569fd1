#pragma once
// The end of every fee kind's input, once all its data dialogs have been
// confirmed. Nothing of the case reaches the disk before this call, so an
// entry ended earlier (a data dialog closed from its close box or with Esc)
// leaves the saved case exactly as it was.
//
//   velto::ScritturaDati dati(velto::Gen.FileDati);
//   dati.record({...});                      // the fee kind's own records
//   velto::ConcludiInserimento(dati);
//
// In order: the header texts confirmed in frmGEN_Intestazione go to its
// FileIntestazione; the input file is saved whole, replacing the saved case;
// frmGEN_Acconti is shown, preset with the advances of the case in
// velto::Gen (new-case values, or those read from the saved case), and
// appends the advances record to velto::Gen.FileDati.
// A file that cannot be saved gives a message naming it and ends the entry
// there: the result is false.
namespace velto {

class ScritturaDati;

bool ConcludiInserimento(const ScritturaDati& dati);

}  // namespace velto
