#pragma once
// Case input of the geotechnical fee: GEO.CFG read and checked whole, then
// header, new case or change of the saved one, kind of statement, partial
// assignment, then lot by lot its subclass and, period by period, the tariff
// period, the design and directed amounts and the services; the cost of
// surveys and tests; then the case file velto::Gen.FileDati with the
// advances record.
//
// A lot walks forward through the periods: the first period of the first lot
// is proposed as the latest period in use, of a later lot as the period its
// predecessor ended with, every further one as the period before plus 1. A
// lot is complete after the latest period in use, after period "2", after two
// zero amounts (that row stays in the case) or after "FINE INPUT PERIODI"; a
// lot ended before its first period is dropped. A change walks the saved rows
// in order, proposing what they hold, so that a change confirmed as it is
// writes the case as it was; a period beyond the rows a saved lot had gets a
// new row before the rows that follow.
//
// A close box or Esc on any dialog of the entry ends it: the case file is not
// written and a saved case stays as it was (a header confirmed by its own
// O.K. is kept). GEO.CFG missing or malformed, or a saved case that cannot be
// read, gives a message naming the file and ends the entry too.
namespace velto {

void InputDatiGEO();

}  // namespace velto
