#pragma once
// The fee statement of a chief-engineer case (fee code "INC").
#include <string>

namespace velto {

// The base of a lot's Tab. A percentage from its design and executed sums:
// "NORMALE" (during the works) the larger, "CONSUNTIVA" and "INTERROTTA" the
// executed sum; any other kind leaves `base` as it was.
void ImportoBaseINC(const std::string& tipoParcella, double progetto, double eseguito, double& base);

// Reads the case file named by Gen.FileDati, the services table INC.CFG and
// UTENTE.DAG, then prints the whole statement, from its heading to its
// totals, to the open statement document Gen.CanaleDocumento in the currency
// of Gen.ModoLire; the advances of the case go into Gen. A file that does not
// read throws ErroreFile before anything is printed.
//
// Lot i is walked from its first item, UltimaVoce(i - 1) + 1: the amounts
// section shows its items up to UltimaVoce(i), the fees section charges
// NumeroPeriodi(i) of them, at the Tab. B rates of that first item; a lot
// saved with no period shows its amounts and has no fee.
void CalcoloParcellaINC();

}  // namespace velto
