#pragma once
// A settings or case file that does not read, opened in its window all the
// same so that the user can type its data anew. The window fills its boxes
// from the file through Riempi, which lets into a box only a text the box
// would take as typed: a text holding a character the box refuses (a
// control character other than the tab and a multi-line box's line break, a
// character the files cannot hold) or more characters than the box holds
// leaves the box empty and marks the file as damaged, so that the box never
// speaks up on its own. A value read before its window is built (the
// settings that start-up puts in use, the data a document prints) goes
// through Accetta and Scarta in the same way. One message names the file
// and every damaged item, says that the window shows what could be read,
// and where the damaged file will be kept when the window saves the new
// one. It is kept beside (ConservaDanneggiato in salvataggio.h) once, at
// the first save, and never replaces a copy kept before; a damage not told
// yet is told then, with where the file went.
//
//   FileDanneggiato danneggiato_;                   // a member of the window
//   // load:
//   danneggiato_.Azzera(file);
//   danneggiato_.Leggi([&](VociDanneggiate& voci) {
//       ...read into the defaults, past the damaged items...
//   });
//   danneggiato_.Riempi(*casella, testoLetto, n);  // every box, n its item
//   danneggiato_.Avvisa(letto);                     // some data shown?
//   // O.K.:
//   if (!danneggiato_.Conserva())
//       return;                                     // told why: nothing saved
//   ...save...
#include <QString>

#include <functional>
#include <map>
#include <string>

#include "errore_file.h"
#include "voci_danneggiate.h"

class QPlainTextEdit;

namespace velto {

class Linefield;

// A multi-line text of a file as its box holds it: each line break (CR LF,
// or a CR alone) a LF.
QString RigheDelFile(const std::string& testo);

class FileDanneggiato {
public:
    // A new load of `file`: nothing damaged so far.
    void Azzera(std::string file);
    // The file does not read: from the item named on, nothing of it is in
    // the window.
    void Segnala(const ErroreFile& errore);
    // Runs `leggi`, which reads the file past its damaged items into the
    // VociDanneggiate it is given (voci_danneggiate.h). Those items, or the
    // error of a file that does not read at all, mark the file as damaged;
    // the items are returned.
    VociDanneggiate Leggi(const std::function<void(VociDanneggiate&)>& leggi);
    // Item `dato` (counted from 1) of the file into its box. A text the box
    // would refuse typed is emptied, in `testo` too, and the box left empty.
    // The multi-line box takes the file's line breaks (CR LF, or a CR alone).
    void Riempi(Linefield& casella, std::string& testo, int dato);
    void Riempi(QPlainTextEdit& casella, std::string& testo, int dato);
    // Whether a box of `massimo` characters (any number when negative)
    // would take `testo`, item `dato` of the file, typed; when it would not,
    // the file is marked as damaged. `multiriga`: a box of many lines, which
    // takes the file's line breaks.
    bool Accetta(const std::string& testo, int massimo, int dato, bool multiriga = false);
    // Item `dato` holds a value its window never sets (a choice it does not
    // offer, a number beyond its box's limits): the file is damaged, and
    // `motivo` says why after "IL DATO N. ...". An item already damaged
    // keeps its first reason.
    void Scarta(int dato, const std::string& motivo);
    bool Danneggiato() const { return !motivi_.empty(); }
    // The error that names the file and every damaged item, one a line, in
    // the order of the file (only when Danneggiato()).
    ErroreFile Errore() const;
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
    // Why each damaged item is, by its place; 0: the file as a whole, which
    // did not read from some item on.
    std::map<int, std::string> motivi_;
    bool avvisato_ = false;
    bool conservato_ = false;
};

}  // namespace velto
