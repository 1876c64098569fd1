#pragma once
// Case input of the administrative-testing fee: header, new case or change
// of the saved one, the data window frmCOA_Dati, then the case file
// velto::Gen.FileDati with the advances record.
//
// A close box or Esc on any of its dialogs ends the entry: nothing is
// written and a saved case stays as it was. A saved case that cannot be read
// gives a message naming the file and ends the entry too.
namespace velto {

void InputDatiCOA();

}  // namespace velto
