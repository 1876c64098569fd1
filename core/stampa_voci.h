#pragma once
// Layout helpers of every statement: section banners, the money columns, the
// fee line with its amount, and a number aligned on its decimal comma. The
// routines write to the open statement document `Gen.CanaleDocumento`.
#include <string>
#include <string_view>

#include "documento_parcella.h"

namespace velto {

// A banner line of 72 characters: "=" runs with " titolo " in the middle,
// the odd "=" on the right ("=== RIEPILOGO ====" style). Sections whose
// banner is not centred write their line literally.
std::string Banner(std::string_view titolo);

// A money column: the currency prefix, then `testo` right-aligned in the
// width of `tipo`: "LAVORI" (works amounts) 16, "ONORARI" (fees) 14, any
// other kind 0. Prefix "L. " in Lire, the Euro sign in Euro; a text wider
// than its column is not cut. The first form takes the currency of `Gen`.
std::string ColonnaImporto(std::string_view testo, std::string_view tipo);
std::string ColonnaImporto(std::string_view testo, std::string_view tipo, bool inLire);

// A fee line: `voce`, then at column 56 the fee column with the amount
// (0 decimals in Lire, exactly 2 in Euro; `importo` receives the value
// shown). A label of 54 characters or more keeps its leading blanks and
// loses every other blank (written back to `voce`); when it is still 54 or
// longer the column follows it after one blank, unaligned.
void StampaVoceImporto(DocumentoParcella& canale, std::string& voce, double& importo);

// A fee line whose label is its calculation ("0,1 x 1.234.567 ="): it
// continues the line in progress (a caller may have indented it) with
// `voce`, then the fee column of `importo` at column 56 when `voce` is
// shorter than 44 characters, otherwise after one blank. `importo` receives
// the value shown (0 decimals in Lire, exactly 2 in Euro).
void StampaVoceCalcolo(DocumentoParcella& canale, const std::string& voce, double& importo);

// A line holding only the number text `testo`, placed so that its first
// comma stands in `colonna` (without a comma it ends in `colonna` - 1).
// By default a line in progress is ended first; `continuaRiga` places the
// text on the line in progress instead (by the line model) and ends it.
void StampaAllineataVirgola(std::string_view testo, int colonna, bool continuaRiga = false);

}  // namespace velto
