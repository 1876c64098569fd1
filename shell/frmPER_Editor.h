#pragma once
// The program-paths window: the word processor, the text editor and the PDF
// reader, as EDITOR.PER names them or, without it, the paths in use. It
// saves EDITOR.PER only when the first two exist. A damaged file opens with
// its clean paths (percorsi_letti.h), and O.K. keeps it beside.
#include "file_danneggiato.h"
#include "finestra.h"

class QLabel;

namespace velto {

class Linefield;

// A program exists when its path names an existing file (an empty path
// names none).
bool EsisteProgramma(const QString& percorso);

// 1 when the word processor exists, plus 10 when the text editor exists.
int StatoProgrammi(const QString& word, const QString& editor);
// The same for the paths in the shared state.
int StatoProgrammi();

class frmPER_Editor : public Finestra {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void mostraStato(int stato);
    void cmdOK_Click();

    Linefield* linefield1_ = nullptr;
    Linefield* linefield2_ = nullptr;
    Linefield* linefield3_ = nullptr;
    QLabel* Label3_ = nullptr;
    FileDanneggiato danneggiato_;
};

}  // namespace velto
