#pragma once
// Case input of the building-survey fee: header, new case or change of the
// saved one, the data window frmRIM_DATI, then the case file
// velto::Gen.FileDati with the advances record. The same in Lire and in
// Euro: the quantities are not money, only the file names differ.
//
// A close box or Esc on the header, the question or the data window ends the
// entry: nothing is written and a saved case stays as it was. A saved case
// that cannot be read gives a message naming the file and ends the entry
// too. With no case file the window shows the case fields as the run last
// left them (CampiCasoRIM).
namespace velto {

void InputDatiRIM();

}  // namespace velto
