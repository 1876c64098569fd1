#pragma once
// Revaluation of an amount for the change of the ISTAT consumer-price index
// between two months, from the monthly indices of IND.CFG.
//
// IND.CFG, in the data-file item format: one header item (any text), then
// one record per year 1981 to 2001: a label (any text), the base year of
// that year's indices (1980, 1985, 1989, 1992 or 1995) and the twelve
// monthly indices, January to December.

namespace velto {

// perc := (I2 / I1 x K - 1) x 100, not rounded; K links the two indices'
// bases (1 for the same base; 1.0009 corrects the 1989 base from February
// 1992). The file is read whole on every call. Throws ErroreCalcolo, before
// reading, for a year outside 1981 to 2001, a month outside 1 to 12 or a
// start after the end; ErroreFile naming IND.CFG when the file is missing,
// short, longer than 21 years, holds an item of the wrong kind, a month's
// index that is 0 or less, or two bases with no linking coefficient.
void PercentualeRivalutazione(int anno1, int mese1, int anno2, int mese2, double& perc);

}  // namespace velto
