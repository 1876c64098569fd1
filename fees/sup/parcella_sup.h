#pragma once
// The statement of a procedure-support case (fee code "SUP", Euro only).
namespace velto {

// Reads the case file named by Gen.FileDati into CampiCasoSUP() and its
// advances into Gen, then prints to the open statement document
// Gen.CanaleDocumento the support-fee section (heading, amounts, accessory
// compensations, fee, totals) when a service is performed outside, then the
// incentive and savings section when one is performed inside. No service at
// all leaves the document empty. A case file that does not read throws
// ErroreFile before anything is printed.
void CalcoloParcellaSUP();

}  // namespace velto
