#pragma once
// The fee statement of a condition-survey case (fee code "STC").
namespace velto {

// Reads the case file named by Gen.FileDati (and its header file
// Gen.NomeFileIntestazione) and prints the whole statement to the open
// statement document Gen.CanaleDocumento, in the currency of Gen.ModoLire:
// the quantities, the fee of each at January 1993 values with the increase
// for road frontages, the ISTAT revaluation from January 1993 to the month
// of the service, the totals. No accessory compensations. The advances of
// the case go into Gen. A case file that does not read throws ErroreFile
// before anything is printed; IND.CFG unusable or without the month of the
// service throws the error of PercentualeRivalutazione.
void CalcoloParcellaSTC();

}  // namespace velto
