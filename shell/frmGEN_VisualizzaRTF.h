#pragma once
// The notes window: one text box over a rich-text file. It loads the file
// when it opens and saves the box into it when the user closes the window;
// there is no other way to close it and no separate save.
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
    QPlainTextEdit* testo_ = nullptr;
    // What the box held when loaded from an existing file: unchanged, the
    // file is not rewritten, so formatting this box cannot show survives.
    QString caricato_;
    bool daFile_ = false;
};

}  // namespace velto
