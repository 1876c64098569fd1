/*
 * Lets the user pick a program file by walking folders: the combo offers the system root and the
 * home folder, the left list shows subfolders and the right list shows executable files.
 * ApriCartella is the one place that changes the current folder and refills both lists; picking a
 * file only sets NomeFile, which the caller reads after O.K. or after closing. The window opens at
 * the process's current directory.
 */
#include "frm_gen_listafile.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "controlli_nominati.h"

namespace velto {

void frmGEN_LISTAFILE::CreaControlli() {
    setWindowTitle(QStringLiteral("SELEZIONE DEL PROGRAMMA DA USARE"));
    auto* griglia = new QGridLayout(this);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName("Drive1");
    // The roots this system offers: the file system's and the user's home.
    Drive1->addItems({QDir::rootPath(), QDir::homePath()});
    percorso_ = Etichetta(this, QString());
    percorso_->setWordWrap(true);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName("Dir1");
    File1 = new QListWidget(this);
    File1->setObjectName("File1");
    // Enter opens a folder in Dir1: it must not press O.K. as well.
    auto* ok = Pulsante(this, "cmdOK", QStringLiteral("&O.K."));

    griglia->addWidget(Drive1, 0, 0);
    griglia->addWidget(Etichetta(this, QStringLiteral("Cerca in")), 1, 0);
    griglia->addWidget(percorso_, 2, 0);
    griglia->addWidget(Dir1, 3, 0);
    griglia->addWidget(Etichetta(this, QStringLiteral("Nome Programma")), 1, 1);
    griglia->addWidget(File1, 2, 1, 2, 1);
    griglia->addWidget(ok, 4, 1, Qt::AlignRight);
    resize(620, 420);

    connect(Drive1, &QComboBox::activated, this, [this] { ApriCartella(Drive1->currentText()); });
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* voce) { ApriCartella(QDir(cartella_).absoluteFilePath(voce->text())); });
    // A file is picked when clicked or reached with the arrow keys.
    const auto scegli = [this](const QListWidgetItem* voce) {
        // The slash test avoids "//" at the root: "/" plus "vi" gives "/vi", "/usr/bin" plus "vi"
        // gives "/usr/bin/vi".
        NomeFile = cartella_ + (cartella_.endsWith('/') ? "" : "/") + voce->text();
    };
    connect(File1, &QListWidget::itemClicked, this, scegli);
    connect(File1, &QListWidget::itemSelectionChanged, this, [this, scegli] {
        if (const auto scelti = File1->selectedItems(); !scelti.isEmpty()) scegli(scelti.front());
    });
    // O.K. only closes; NomeFile keeps the last pick, or the value the caller set before opening.
    connect(ok, &QPushButton::clicked, this, &Finestra::Scarica);
}

void frmGEN_LISTAFILE::AlCaricamento() {
    CentraForm(*this);
    ApriCartella(QDir::currentPath());
}

void frmGEN_LISTAFILE::ApriCartella(const QString& cartella) {
    const QDir dir(cartella);
    // A folder that no longer exists is ignored, and the lists stay as they were.
    if (!dir.exists()) return;
    // cleanPath resolves the ".." entry: "/home/a/.." becomes "/home".
    cartella_ = QDir::cleanPath(dir.absolutePath());
    percorso_->setText(cartella_);
    Dir1->clear();
    if (!dir.isRoot()) Dir1->addItem(QStringLiteral(".."));
    // Hidden folders too: ~/.local/bin holds the user's own programs.
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name));
    File1->clear();
    // Only files with execute permission are listed.
    File1->addItems(dir.entryList(QDir::Files | QDir::Executable, QDir::Name));
}

}  // namespace velto
