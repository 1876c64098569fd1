#pragma once
// The system's refusal of a file operation (an errno value) in the program's
// words, for the messages that name the file: what the user can act on (a
// folder in the file's place, no permission, a full disk), never the code
// alone and never the system library's own text, which is English.
//
//   NonSalvabile(file, "IMPOSSIBILE CREARE IL FILE: " + MotivoErroreSistema(errno));
#include <string>

namespace velto {

// Upper-case Italian; a code the table does not know is said in words with
// its number after them.
std::string MotivoErroreSistema(int codice);

}  // namespace velto
