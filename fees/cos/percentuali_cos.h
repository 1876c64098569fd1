#pragma once
// The three lookups of the static-testing fee: the value of a tariff
// period's table for an amount (a fee for an "ONORARIO" table, raised to its
// minimum), the percentage of a percentage table with its text, and the
// Tab. A percentage of a class and category by the fee code. Amounts are in
// Lire; a Euro statement passes EuroInLire of its amounts and converts the
// fees itself.
//
// A table is a straight line between its points, flat up to its second
// point (the value of the first point is never used) and prolonged through
// its last two points beyond the last.
#include <string>
#include <string_view>

namespace velto {

struct TariffaCOS;

// The value of the table of `periodo` for `importo`, never below the
// table's minimum. ErroreFile when the file has no table for the period.
void PercentualeApplicazioneCOS(const TariffaCOS& tariffa, int periodo, double importo, double& risultato);

// The percentage of the table of `periodo` for `importo`, cut to the
// decimals of DecimaliPercentuale (Gen.DecimaliTabelle fixes them when not
// 0): `perc` is the value shown and `testo` its text followed by "%"
// ("1,2345%"). An amount of 0 gives 0 and "0 %" without the table.
// ErroreFile naming the file and the period when the file has no table for
// it, or when the line beyond the last point falls below 0 %.
void PercentualeApplicazioneTestoCOS(const TariffaCOS& tariffa, int periodo, double importo, double& perc,
                                     std::string& testo);

// The Tab. A percentage for the revision of the stability calculations: for
// "CS1" (Gen.CodiceParcella) that of L. 143/1949 raised by the decree of
// `decreto` (1 to 5), for any other code that of D.M. 4-4-2001, `decreto`
// unused. Shown, text and 0 as above.
void PercentualeTabATestoCOS(std::string_view classe, std::string_view categoria, int decreto, double importo,
                             double& perc, std::string& testo);

}  // namespace velto
