/*
 * Shows the program's HTML help pages in a `QTextBrowser`. `ApriGuida` turns a help file name into
 * its page name in the current folder, checks that the page exists, stores it in the shared
 * window's `NomeFile` and shows the window without blocking. Each activation loads `NomeFile` and
 * restarts the history. The back button stays enabled only while the browser has a page to go back
 * to.
 */
#include "frmGEN_Guida.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "messaggio.h"

namespace velto {

void frmGEN_Guida::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    pagina_ = new QTextBrowser(this);
    pagina_->setObjectName("Pagina");
    pagina_->setOpenExternalLinks(false);  // pages link to pages; no browser starts behind the launcher
    colonna->addWidget(pagina_);
    auto* piede = new QHBoxLayout;
    cmdIndietro_ = Pulsante(this, "cmdIndietro", "Indietro");
    cmdIndietro_->setEnabled(false);
    cmdChiudi_ = Pulsante(this, "cmdChiudi", "Chiudi");
    piede->addWidget(cmdIndietro_);
    piede->addStretch();
    piede->addWidget(cmdChiudi_);
    colonna->addLayout(piede);
    // The button follows the browser's history, so it turns off again on the first page.
    connect(pagina_, &QTextBrowser::backwardAvailable, cmdIndietro_, &QPushButton::setEnabled);
    connect(cmdIndietro_, &QPushButton::clicked, pagina_, &QTextBrowser::backward);
    connect(cmdChiudi_, &QPushButton::clicked, this, &frmGEN_Guida::Scarica);
    resize(800, 600);
}

void frmGEN_Guida::AlCaricamento() { CentraForm(*this); }

void frmGEN_Guida::AllAttivazione() {
    pagina_->setSource(QUrl::fromLocalFile(QFileInfo(NomeFile).absoluteFilePath()));
    // A page opened from the menu starts the way back afresh, also when the
    // window already showed another page.
    pagina_->clearHistory();
    // The title comes from the page's own title; a page without one shows its file name.
    const QString titolo = pagina_->documentTitle();
    setWindowTitle(titolo.isEmpty() ? NomeFile : titolo);
}

void ApriGuida(const QString& fileHlp) {
    // The folder part is dropped: "guide/avvertenze.hlp" gives "avvertenze.html", looked up in the
    // current folder.
    const QString pagina = QFileInfo(fileHlp).completeBaseName() + ".html";
    if (!QFileInfo(pagina).isFile()) {
        Attenzione(QString("NON ESISTE IL FILE DI GUIDA ") + pagina);
        return;
    }
    auto& guida = Istanza<frmGEN_Guida>();
    guida.NomeFile = pagina;
    guida.MostraNonModale();
}

}  // namespace velto
