#pragma once
// The covering letter to the President of the professional order, written
// as the plain-text document OUT_LET.DOC from UTENTE.DAG, LETTERA.DAG and
// the header file of the chosen fee kind's case.
namespace velto {

inline constexpr const char* kFileOutLettera = "OUT_LET.DOC";

enum class EsitoLettera {
    Completa,
    // The chosen case has no header file: nothing is written, and an older
    // letter stays as it was.
    MancaIntestazione,
};

// Reads every file it needs before it writes, so that an unreadable
// UTENTE.DAG, LETTERA.DAG or header file throws ErroreFile naming it and
// leaves any older letter as it was. The date is DataOdierna().
EsitoLettera STAMPALETTERA();

}  // namespace velto
