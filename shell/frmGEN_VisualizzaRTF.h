#pragma once
// The notes window: one text box over a rich-text file. It loads the file
// when it opens and saves the box into it when the user closes the window
// (close box, Esc from anywhere in it, or "Chiudi"); there is no separate
// save. A file that does not exist yet is said in grey in the empty box, as
// its placeholder, never as text of the notes: a window closed with nothing
// typed writes nothing.
#include "finestra.h"

class QPlainTextEdit;

namespace velto {

class frmGEN_VisualizzaRTF : public Finestra {
    Q_OBJECT
public:
    QString NomeFile;  // the file shown and saved; set before showing

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    bool AllaChiusuraDallUtente() override;

private:
    // Saves the box unless it holds what was loaded; false when a save that
    // failed leaves the window open, at the user's choice.
    bool Salva();

    QPlainTextEdit* testo_ = nullptr;
    // What the box held when loaded (empty with no file): unchanged, the
    // file is not written, so formatting this box cannot show survives and
    // no empty memo is created.
    QString caricato_;
};

}  // namespace velto
