#pragma once
// The decrees that raised the tariff of L. 143/1949, by tariff period:
// 1 D.M. 1965, 2 1971, 3 1976, 4 1981, 5 1987, 6 D.M. 4-4-2001.
#include <string>
#include <string_view>

namespace velto {

// Raising factor of period `decreto`: the product K1 x ... x K(n-1) of
// 1.15, 1.15, 1.2, `k4` (1.2, or 1 above 5,000,000,000 Lire), 0:
// 1, 1.15, 1.3225, 1.587, 1.9044, 0. A period outside 1 to 6 has no place in
// the old tariff and gives 0, like period 6.
double FattoreDecreto(int decreto, double k4);

class LetturaDati;

// For the readers of case and scratch files: `codice`, the item just read by
// `lettura`, must be a tariff period of the old tariff, "1" to "5" as the
// tariff-period dialog offers them, or the file is refused (ErroreFile naming
// it and the item).
void ControllaPeriodoTariffa(const LetturaDati& lettura, std::string_view codice);

// "D.M. 25-febbraio-1965" .. "D.M. 4-aprile-2001 "; any other code
// "D.M. xx-yyyyy-zzzz".
std::string NomeDecreto(std::string_view codice);

// The decree with its validity, for the tariff-period options; "5" and any
// code other than "1" to "4" give the 1987 text.
std::string DecretoConValidita(std::string_view codice);

}  // namespace velto
