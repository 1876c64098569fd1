#pragma once
// The case input of the site-safety coordination fee, both versions ("SC1",
// "SC2", read from Gen.CodiceParcella), into Gen.FileDati: header, new case
// or change, kind of statement ("SCISSA" greyed), then lotto by lotto its
// class and category, its two works amounts and its services; the case file
// and the advances last. A data window closed from its close box (or with
// Esc) ends the entry with the saved case as it was.
namespace velto {

void InputDatiSIC();

}  // namespace velto
