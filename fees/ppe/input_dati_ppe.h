#pragma once
// Case input of the expropriation-plan fee: header, new case or change of
// the saved one, the five counts in frmPPE_Dati, then the case file
// velto::Gen.FileDati with the advances record.
//
// Without a saved case the counts of CasoCorrentePPE are offered; "NUOVA"
// clears them, "VARIAZIONE" offers the saved ones. A close box or Esc on any
// of its dialogs ends the entry: nothing is written and a saved case stays
// as it was. A saved case that cannot be read gives a message naming the
// file and ends the entry too.
namespace velto {

void InputDatiPPE();

}  // namespace velto
