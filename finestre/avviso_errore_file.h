#pragma once
// A file that could not be read or saved, told to the user: the error's own
// text, which names the file, in the program's warning box; `seguito`, when
// given, says after it what follows for the user.
#include <QString>

#include "errore_file.h"

namespace velto {

void AvvisoErroreFile(const ErroreFile& errore, const QString& seguito = {});

}  // namespace velto
