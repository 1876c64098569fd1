#pragma once
// Case input of the price-update fee: header, new case or change of the
// saved one, the general data (frmAGP_Datig), then lotto by lotto its class,
// category and updated amount in the class dialog until "FINE INPUT CLASSI
// E CATEGORIE" or the twentieth lotto; then the case file
// velto::Gen.FileDati with the advances record.
//
// A close box or Esc on any of its dialogs ends the entry: nothing is
// written and a saved case stays as it was. A saved case that cannot be read
// gives a message naming the file and ends the entry too.
namespace velto {

void InputDatiAGP();

}  // namespace velto
