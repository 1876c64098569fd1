#pragma once
// Help files. The program's help files are HTML pages named like the help
// files of the menus with an .html ending (avvertenze.hlp -> avvertenze.html),
// in the current folder; they open in the program's own help window, which
// stays open beside the main window. Under the page, "Indietro" goes back to
// the place a link left (Alt+Left as well), disabled on the page the menu
// opened; "Chiudi" closes the window (Esc as well).
#include "finestra.h"

class QPushButton;
class QTextBrowser;

namespace velto {

class frmGEN_Guida : public Finestra {
    Q_OBJECT
public:
    QString NomeFile;  // the HTML page shown

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    QTextBrowser* pagina_ = nullptr;
    QPushButton* cmdIndietro_ = nullptr;
    QPushButton* cmdChiudi_ = nullptr;
};

// Opens the page of a help file, or tells the user which page is missing.
void ApriGuida(const QString& fileHlp);

}  // namespace velto
