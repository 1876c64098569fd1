#include "frmGEN_LISTAFILE.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "controlli_nominati.h"

namespace velto {

void frmGEN_LISTAFILE::CreaControlli() {
    setWindowTitle("SELEZIONE DEL PROGRAMMA DA USARE");
    auto* griglia = new QGridLayout(this);
    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName("Drive1");
    // The roots this system offers: the file system's and the user's home.
    Drive1_->addItems({QDir::rootPath(), QDir::homePath()});
    percorso_ = Etichetta(this, "lblCartella", QString());
    percorso_->setWordWrap(true);
    Dir1_ = new QListWidget(this);
    Dir1_->setObjectName("Dir1");
    File1_ = new QListWidget(this);
    File1_->setObjectName("File1");
    // Enter opens a folder in Dir1: it must not press O.K. as well.
    auto* ok = Pulsante(this, "cmdOK", "&O.K.");

    griglia->addWidget(Drive1_, 0, 0);
    griglia->addWidget(Etichetta(this, "Cerca in"), 1, 0);
    griglia->addWidget(percorso_, 2, 0);
    griglia->addWidget(Dir1_, 3, 0);
    griglia->addWidget(Etichetta(this, "Nome Programma"), 1, 1);
    griglia->addWidget(File1_, 2, 1, 2, 1);
    griglia->addWidget(ok, 4, 1, Qt::AlignRight);
    resize(620, 420);

    connect(Drive1_, &QComboBox::activated, this, [this] { ApriCartella(Drive1_->currentText()); });
    connect(Dir1_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* voce) { ApriCartella(QDir(cartella_).absoluteFilePath(voce->text())); });
    // A click only selects a file: a double click or Enter chooses it.
    connect(File1_, &QListWidget::itemActivated, this, &frmGEN_LISTAFILE::Scegli);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (const auto scelti = File1_->selectedItems(); !scelti.isEmpty())
            Scegli(scelti.front());
        else
            Scarica();
    });
}

void frmGEN_LISTAFILE::AlCaricamento() {
    CentraForm(*this);
    // Beside the program the caller has, when its folder is there.
    const QDir programma = QFileInfo(NomeFile).absoluteDir();
    ApriCartella(!NomeFile.isEmpty() && programma.exists() ? programma.path() : QDir::currentPath());
}

void frmGEN_LISTAFILE::Scegli(const QListWidgetItem* voce) {
    NomeFile = cartella_ + (cartella_.endsWith('/') ? "" : "/") + voce->text();
    Scarica();
}

void frmGEN_LISTAFILE::ApriCartella(const QString& cartella) {
    const QDir dir(cartella);
    if (!dir.exists())
        return;
    cartella_ = QDir::cleanPath(dir.absolutePath());
    percorso_->setText(cartella_);
    Dir1_->clear();
    if (!dir.isRoot())
        Dir1_->addItem("..");
    // Hidden folders too: ~/.local/bin holds the user's own programs.
    Dir1_->addItems(dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name));
    File1_->clear();
    File1_->addItems(dir.entryList(QDir::Files | QDir::Executable, QDir::Name));
}

}  // namespace velto
