#pragma once
// The summary section of a statement: one line per kind of fee.
#include <span>
#include <string_view>

namespace velto {

// Banner "RIEPILOGO", then for each row whose amount is not 0 its label and
// the amount in the fee column at 56 (the element receives the value shown).
// `importi[0]` is the first row. Row sets by `tipo`:
//   StampaRiepilogo:   "PD" design, works direction, supervision, accounting,
//                      price revision, certificate; "GEO" design, works
//                      direction, additional compensations;
//   StampaRiepilogoEL: "EL" design, works direction, accounting, certificate;
//                      "GEO" as above.
// Any other `tipo` writes the banner alone; rows beyond `importi` count as 0.
// Both set `Gen.DecimaliImporti` from the currency first.
void StampaRiepilogo(std::span<double> importi, std::string_view tipo);
void StampaRiepilogoEL(std::span<double> importi, std::string_view tipo);

}  // namespace velto
