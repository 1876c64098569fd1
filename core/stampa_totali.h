#pragma once
// The closing block of every fee statement: total, reduction, advances,
// amount due (and its Euro value in Lire mode), place, date and signature;
// then, as the criteria ask, the client's further expenses and the text of
// the professional order's opinion with the amount in words.
namespace velto {

// `onorari`, `compensi`: the statement's fees and accessory compensations in
// the case's currency. Writes to `Gen.CanaleDocumento`, reading the advances
// record and the criteria from `Gen` and the professional from UTENTE.DAG
// (missing, short or malformed: ErroreFile, nothing written). Sets
// `Gen.DecimaliImporti`; `Gen.Acconti` receives the value shown.
// A `BaseRiduzione` other than 2 or 3 (only a hand-edited case holds one)
// reduces fees and compensations together, as 1 does.
void StampaTotali(double onorari, double compensi);

}  // namespace velto
