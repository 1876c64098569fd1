#pragma once
// Accessory compensations (art. 13 of the tariff): a percentage surcharge
// folded into the fees, found by the criterion of the calculation criteria
// (`Gen.CriterioCompensi`): "CALCOLATA" (the user's table CAC.CFG),
// "NUOVA TARIFFA" (the D.M. 4-4-2001 rule), "ASSEGNATA" (agreed percentage),
// anything else the "CALABRIA" rule for testing fees.
#include <string>

namespace velto {

// `modo`: 1 computes and writes the section "COMPENSI ACCESSORI CONGLOBATI"
// to `Gen.CanaleDocumento` (unless the coefficient is exactly 1); 2 means no
// compensations (`coeff` 1, empty text, nothing read or written); any other
// value computes without writing.
// `importo`: the works amount in whole Lire (a Euro case passes EuroInLire of
// its amount); under "CALCOLATA" it receives its absolute value.
// `coeff`: 1 + p/100, by which the caller multiplies its fees; `testoCoeff`:
// " x " and the coefficient, for the fee lines, or empty.
//
// A works amount of 0 gives `coeff` 0: there are then neither fees nor
// compensations. Callers never divide by `coeff` themselves: they test
// SenzaImportoLavori or divide through DividiPerCoefficiente.
//
// CAC.CFG missing, short, with more than 28 rows, with rows past its count
// (see LetturaDati::fineTabella) or with an item that is not a number:
// ErroreFile naming it, and nothing is written.
void CompensiAccessori(int modo, double& importo, double& coeff, std::string& testoCoeff);

// True for the coefficient of a works amount of 0.
inline bool SenzaImportoLavori(double coeff) { return coeff == 0; }

// `valore` / `coeff`; 0 when `coeff` is 0 (no works amount, no fees).
inline double DividiPerCoefficiente(double valore, double coeff) { return coeff == 0 ? 0 : valore / coeff; }

// The percentage of the CAC.CFG table for `importo` Lire (first row at or
// below its amount, last row above it, linear between rows, 0 for an empty
// table or amount). `importo` receives its absolute value. The file is read
// on every call. Errors as for CompensiAccessori.
void PercentualeCAC(double& importo, double& perc);

// 30 up to 50,000,000 Lire, falling linearly to 15 at 100,000,000,000, 15 above.
double PercentualeNuovaTariffa(double importo);
// The same on Euro amounts (limits 25,822.84 and 51,645,689.91 Euro).
double PercentualeNuovaTariffaEuro(double importo);

}  // namespace velto
