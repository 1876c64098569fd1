#pragma once
// The two data files that must exist before anything reads them: start-up
// creates each with its default content when it is missing, and leaves an
// existing one (even an empty one) as it is.
namespace velto {

inline constexpr const char* kFileRedditi = "REDDITI.PER";
inline constexpr const char* kFileUtente = "UTENTE.DAG";

// Incomes of the pension estimate: birth date, registration date, sex, a
// count, then seventeen zero incomes. Throws ErroreFile.
void CreaRedditiSeManca();

// Professional's data: fourteen fields, all empty but the title "Ingegnere".
// Throws ErroreFile.
void CreaUtenteSeManca();

}  // namespace velto
