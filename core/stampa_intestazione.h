#pragma once
// The heading of every statement: the professional (UTENTE.DAG) and the case
// (its header file: client, subject, assignment documents, notes).
#include <string>
#include <string_view>

namespace velto {

// Writes the heading to `Gen.CanaleDocumento`: six lines, plus one for the
// assignment documents and one for the notes when they are not empty.
// `titolo` is the fee kind's sentence that introduces the services.
// UTENTE.DAG or `fileInt` missing, short or malformed: ErroreFile naming the
// file, and nothing is written.
void StampaIntestazione(const std::string& fileInt, std::string_view titolo);

}  // namespace velto
