#pragma once
// The site-safety coordination statement (D.Lgs 494/96), both versions:
// "SC1" on Tab. A of L. 143/1949, "SC2" on Tab. A of D.M. 4-4-2001, as
// Gen.CodiceParcella says. Reads the case Gen.FileDati and its header
// Gen.NomeFileIntestazione, writes into the open Gen.CanaleDocumento: the
// heading, the works amounts of every lotto, the art. 13 section, the five
// services and the totals. A case file that cannot be read throws
// ErroreFile before anything is printed.
namespace velto {

void CalcoloParcellaSIC();

}  // namespace velto
