#pragma once
// Case input of the public-works design fee under D.M. 4-4-2001: header, new
// case or change of the saved one, kind of statement ("SCISSA" greyed), then
// lotto by lotto its class, its design and works-direction amounts, the
// services of Tab. B and Tab. B1 with the staff of l4, and, with works
// direction, works accounting and its type of works; the testing question;
// then the case file velto::Gen.FileDati with the advances record.
//
// A close box or Esc on any of its data dialogs ends the entry: the case
// file is not written and a saved case stays as it was (a header confirmed
// by its own O.K. is kept). A saved case that cannot be read gives a message
// naming the file and ends the entry too.
namespace velto {

void InputDatiESL();

}  // namespace velto
