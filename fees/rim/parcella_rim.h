#pragma once
// The fee statement of a building-survey case (fee code "RIM").
namespace velto {

// Reads the case file named by Gen.FileDati into the module's case fields
// and its advances into Gen, then prints the whole statement to the open
// document Gen.CanaleDocumento in the currency of Gen.ModoLire: heading,
// data section, fee lines, totals. `totale` is set to 0 at the fee
// lines and receives every fee amount as printed; it goes to the totals as
// the fees, with no accessory compensations. A case file that does not read
// throws ErroreFile before anything is printed.
void CalcoloParcellaRIM(double& totale);

}  // namespace velto
