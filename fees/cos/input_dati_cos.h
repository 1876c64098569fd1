#pragma once
// Case input of the static-testing fee, for "CS1" and "CS2" alike (the menus
// call it for "CS1"): header, new case or change of the saved one, the data
// window frmCOS_Dati, the revision question and, for "SI", the lots (class
// dialog; for "CS1" the tariff periods, for "CS2" the one period of D.M.
// 4-4-2001; the verified amount of each), then the case file
// velto::Gen.FileDati with the advances record.
//
// A close box or Esc on any of its dialogs ends the entry: nothing is
// written and a saved case stays as it was. A tariff file or saved case that
// cannot be read gives a message naming the file and ends the entry too.
namespace velto {

void InputDatiCOS();

}  // namespace velto
