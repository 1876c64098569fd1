#pragma once
// The fee statement of an expropriation-plan case (fee code "PPE").
namespace velto {

// Reads the case file named by Gen.FileDati (and its header file
// Gen.NomeFileIntestazione) and prints the whole statement, from its heading
// to its totals, to the open statement document Gen.CanaleDocumento, in the
// currency of Gen.ModoLire. The case goes into CasoCorrentePPE and its
// advances into Gen. `totale` starts from 0 at the fee section and receives
// every fee as printed. A case file that does not read throws ErroreFile
// before anything is printed.
void CalcoloParcellaPPE(double& totale);

}  // namespace velto
