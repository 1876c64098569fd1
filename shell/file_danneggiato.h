#pragma once
// A settings or case file that does not read, opened in its window all the
// same so that the user can type its data anew. The window fills its boxes
// from the file through Riempi, which lets into a box only a text the box
// would take as typed: a text holding a character the box refuses (a
// control character other than the tab and a multi-line box's line break, a
// character the files cannot hold) or more characters than the box holds
// leaves the box empty and marks the file as damaged, so that the box never
// speaks up on its own. A value read before its window is built (the
// settings that start-up puts in use) goes through Accetta and Scarta in the
// same way. One message names the file and what is wrong, says that the
// window shows what could be read, and where the damaged file will be kept
// when the window saves the new one. It is kept beside (ConservaDanneggiato
// in salvataggio.h) once, at the first save, and never replaces a copy kept
// before; a damage not told yet is told then, with where the file went.
//
//   FileDanneggiato danneggiato_;                   // a member of the window
//   // load:
//   danneggiato_.Azzera(file);
//   try { ...read into the defaults... }
//   catch (const ErroreFile& errore) { danneggiato_.Segnala(errore); }
//   danneggiato_.Riempi(*casella, testoLetto, n);  // every box, n its item
//   danneggiato_.Avvisa(letto);                     // some data shown?
//   // O.K.:
//   if (!danneggiato_.Conserva())
//       return;                                     // told why: nothing saved
//   ...save...
#include <QString>

#include <optional>
#include <string>

#include "errore_file.h"

class QPlainTextEdit;

namespace velto {

class Linefield;

class FileDanneggiato {
public:
    // A new load of `file`: nothing damaged so far.
    void Azzera(std::string file);
    // The file does not read: the items after the one that fails are not in
    // the window.
    void Segnala(const ErroreFile& errore);
    // Item `dato` (counted from 1) of the file into its box. A text the box
    // would refuse typed is emptied, in `testo` too, and the box left empty.
    // The multi-line box takes the file's line breaks (CR LF, or a CR alone).
    void Riempi(Linefield& casella, std::string& testo, int dato);
    void Riempi(QPlainTextEdit& casella, std::string& testo, int dato);
    // Whether a one-line box of `massimo` characters would take `testo`,
    // item `dato` of the file, typed; when it would not, the file is marked
    // as damaged.
    bool Accetta(const std::string& testo, int massimo, int dato);
    // Item `dato` holds a value its window never sets (a choice it does not
    // offer, a number beyond its box's limits): the file is damaged, and
    // `motivo` says why after "IL DATO N. ...".
    void Scarta(int dato, const std::string& motivo);
    bool Danneggiato() const { return errore_.has_value(); }
    // At the end of the load: the one message, when the file did not read or
    // an item was left out; `letto`: some of its data are in the window;
    // `salva`: the caption of the button that saves them.
    void Avvisa(bool letto, const QString& salva = "O.K.");
    // Before the window saves: the damaged file, if any, is kept beside.
    // False after a message when it cannot be, and the save must not happen.
    bool Conserva();

private:
    // Whether the box takes `testo` (`massimo` characters at most, or any
    // number when negative); when it does not, the file is marked as damaged.
    bool Preso(const QString& testo, int massimo, bool multiriga, int dato);

    std::string file_;
    std::optional<ErroreFile> errore_;  // nothing: the file reads whole
    bool avvisato_ = false;
    bool conservato_ = false;
};

}  // namespace velto
