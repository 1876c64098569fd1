#pragma once
// The fee statement of an administrative-testing case (fee code "COA"): the
// Tab. C fee of the tested works with its accessory compensations (split at
// 5,000,000,000 Lire in tariff period 5), the increase for testing during
// construction, the time-based fee for the revision of the accounting
// (capped at 40 % of the fee without compensations), the totals.
namespace velto {

// Reads the case file named by Gen.FileDati (and its header file
// Gen.NomeFileIntestazione) and prints the whole statement to the open
// statement document Gen.CanaleDocumento, in the currency of Gen.ModoLire;
// the advances of the case go into Gen. A case file that does not read
// throws ErroreFile before anything is printed.
void CalcoloParcellaCOA();

}  // namespace velto
