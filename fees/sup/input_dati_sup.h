#pragma once
// Case input of the procedure-support fee (Euro only): header, new case or
// change of the saved one, frmSUP_DATI (with frmSUP_INCENTIVO behind its
// button), then INP_SUP_E.DAP with the advances record.
//
// No saved case and "NUOVA" start from a new case; "VARIAZIONE" shows the
// saved one, its incentive percentage included. A close box or Esc on any of
// its dialogs ends the entry: nothing is written and a saved case stays as it
// was. A saved case that cannot be read gives a message naming the file and
// ends the entry too.
namespace velto {

void InputDatiSUP();

}  // namespace velto
