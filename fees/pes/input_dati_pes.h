#pragma once
// Case input of the appraisal fee: header, new case or change of the saved
// one, then period by period (frmPES_Tariffe, from the oldest on) the lots
// appraised in it (frmPES_Dati), until "FINE INPUT PERIODI" or the end of
// the lots of a period of the 1987 decree; then the case file
// velto::Gen.FileDati with the advances record.
//
// A change offers the saved periods in order, with their codes proposed, and
// inside each its saved lots one by one; every saved lot must be confirmed
// again to stay in the case. A lot added after the saved lots of a period is
// written there, before the lots of later periods. FINE on a saved lot moves
// it and the rest of its period on to the next saved period; lots not
// confirmed by the end of the input are dropped.
//
// The case holds 20 lots and a run 20 periods: no lot window is offered for
// a 21st lot (its period ends as with FINE) and no period window after the
// 20th period.
//
// A close box or Esc on any of its dialogs ends the entry: nothing is
// written and a saved case stays as it was. A saved case that cannot be read
// gives a message naming the file and ends the entry too.
namespace velto {

void InputDatiPES();

}  // namespace velto
