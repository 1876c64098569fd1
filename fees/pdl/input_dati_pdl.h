#pragma once
// Case input of the design and works-direction fee: header, new case or
// change of the saved one, kind of statement, partial assignment, then lotto
// by lotto its class and, period by period, the tariff period, the amounts,
// the Tab. B services and, with works direction, the additional services,
// the works-accounting coefficient and the variant reports; the certificate
// question; then the case file velto::Gen.FileDati with the advances record.
//
// A close box or Esc on any of its data dialogs ends the entry: the case
// file is not written and a saved case stays as it was (a header confirmed
// by its own O.K. is kept). A saved case that cannot be read gives a message
// naming the file and ends the entry too.
namespace velto {

void InputDatiPDL();

}  // namespace velto
