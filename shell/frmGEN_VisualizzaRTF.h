#pragma once
// The notes window: one text box over a rich-text file. It loads the file
// when it opens and saves the box into it when the user closes the window
// (close box, Esc from anywhere in it, or "Chiudi"); there is no separate
// save. A file that does not exist yet is said in grey in the empty box, as
// its placeholder, never as text of the notes: a window closed with nothing
// typed writes nothing.
//
// The box keeps plain paragraphs only. A file holding more (a memo
// formatted in the word processor with "Edita MEMO": fonts, bold, a table)
// is shown read-only with a notice that says so, and is never written: a key
// that would change it gives a message instead.
#include "finestra.h"

class QLabel;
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
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Saves the box unless it holds what was loaded; false when a save that
    // failed leaves the window open, at the user's choice.
    bool Salva();
    // The box as the file allows: written in, or only read.
    void Formattato(bool formattato);

    QPlainTextEdit* testo_ = nullptr;
    QLabel* lblFormattato_ = nullptr;
    // What the box held when loaded (empty with no file): unchanged, the
    // file is not written, so formatting this box cannot show survives and
    // no empty memo is created.
    QString caricato_;
    bool formattato_ = false;  // the file is only read
};

}  // namespace velto
