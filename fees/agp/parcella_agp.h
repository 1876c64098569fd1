#pragma once
// The fee statement of a price-update case (fee code "AGP").
namespace velto {

// Reads the case file named by Gen.FileDati (and its header file
// Gen.NomeFileIntestazione) and prints the whole statement, from its heading
// to its totals, to the open statement document Gen.CanaleDocumento, in the
// currency of Gen.ModoLire; the advances of the case go into Gen. The art.
// 23-b increase takes its accessory compensations as the criteria in Gen say
// (CompensiSuMaggiorazione). A case file that does not read throws
// ErroreFile before anything is printed.
void CalcoloParcellaAGP();

}  // namespace velto
