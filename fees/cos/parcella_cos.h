#pragma once
// The fee statement of a static-testing case (fee codes "CS1" and "CS2"):
// the works amount with its accessory compensations, one fee item per tariff
// period with an amount, priced on the period's table of the tariff file
// (CS1.CFG, CS2.CFG) at the total of the case, the variations of the base
// fee, the revision of the stability calculations, the totals.
namespace velto {

// Reads the case file named by Gen.FileDati (and its header file
// Gen.NomeFileIntestazione) and the tariff file of Gen.CodiceParcella, and
// prints the whole statement to the open statement document
// Gen.CanaleDocumento, in the currency of Gen.ModoLire; the advances of the
// case go into Gen. A case or tariff file that does not serve the case
// throws ErroreFile naming it.
void CalcoloParcellaCOS();

}  // namespace velto
