#include "frmGEN_Guida.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "messaggio.h"

namespace velto {

void frmGEN_Guida::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    pagina_ = new QTextBrowser(this);
    pagina_->setObjectName("Pagina");
    pagina_->setOpenExternalLinks(false);  // pages link to pages; no browser starts behind the launcher
    colonna->addWidget(pagina_);
    resize(800, 600);
}

void frmGEN_Guida::AlCaricamento() { CentraForm(*this); }

void frmGEN_Guida::AllAttivazione() {
    pagina_->setSource(QUrl::fromLocalFile(QFileInfo(NomeFile).absoluteFilePath()));
    const QString titolo = pagina_->documentTitle();
    setWindowTitle(titolo.isEmpty() ? NomeFile : titolo);
}

void ApriGuida(const QString& fileHlp) {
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
