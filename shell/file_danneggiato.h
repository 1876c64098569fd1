#pragma once
// A settings or case file that does not read, opened in its window all the
// same so that the user can type its data anew: the message names the file
// and what is wrong, says that the window shows what could be read, and
// where the damaged file will be kept when the window saves the new one. It
// is kept beside (ConservaDanneggiato in salvataggio.h) once, at the first
// save, and never replaces a copy kept before.
//
//   FileDanneggiato danneggiato_;                   // a member of the window
//   // load:
//   danneggiato_.Azzera();
//   try { ...read into the defaults... }
//   catch (const ErroreFile& errore) { danneggiato_.Segnala(errore, letto); }
//   // O.K.:
//   if (!danneggiato_.Conserva())
//       return;                                     // told why: nothing saved
//   ...save...
#include <string>

#include "errore_file.h"

namespace velto {

class FileDanneggiato {
public:
    // A new load: nothing damaged so far.
    void Azzera();
    // The file of `errore` does not read; `letto`: some of its data are in
    // the window.
    void Segnala(const ErroreFile& errore, bool letto);
    // Before the window saves: the damaged file, if any, is kept beside.
    // False after a message when it cannot be, and the save must not happen.
    bool Conserva();

private:
    std::string file_;  // empty: nothing to keep
    bool conservato_ = false;
};

}  // namespace velto
