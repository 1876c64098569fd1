#pragma once
// A file that could not be read or saved, told to the user: the error's own
// text, which names the file, in the program's warning box.
#include "errore_file.h"

namespace velto {

void AvvisoErroreFile(const ErroreFile& errore);

}  // namespace velto
