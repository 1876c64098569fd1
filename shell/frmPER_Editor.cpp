/*
 * Lets the user name the word processor, the text editor and the PDF reader, and saves them to
 * EDITOR.PER only when the first two name existing files. CreaControlli builds three path rows,
 * each with a "Cerca..." button that hands the box's text to the shared file picker and takes back
 * its choice. AlCaricamento starts from the paths in use, lays the file's paths over them, shows
 * the status and reports a damaged file. cmdOK_Click checks the status again, keeps a damaged file
 * aside, writes the file and only then changes the paths in use and closes.
 */
#include "frmPER_Editor.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "editor_per.h"
#include "frmGEN_LISTAFILE.h"
#include "linefield.h"
#include "percorsi_letti.h"
#include "velto_gen.h"

namespace velto {

// QFileInfo::isFile is false for a folder or a missing path, so only an existing file counts.
bool EsisteProgramma(const QString& percorso) { return !percorso.isEmpty() && QFileInfo(percorso).isFile(); }

// Each program has its own decimal digit: word processor present and editor missing gives 1, the
// reverse gives 10, both give 11, neither gives 0.
int StatoProgrammi(const QString& word, const QString& editor) {
    return (EsisteProgramma(word) ? 1 : 0) + 10 * (EsisteProgramma(editor) ? 1 : 0);
}

int StatoProgrammi() {
    return StatoProgrammi(QString::fromStdString(Gen.PercorsoWordProcessor),
                          QString::fromStdString(Gen.PercorsoEditor));
}

void frmPER_Editor::CreaControlli() {
    setWindowTitle("SCELTA DEI PROGRAMMI CON CUI INTERFACCIARE LA PROCEDURA  ");
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(Etichetta(this, "Fornire i percorsi completi dei programmi da utilizzare"), 0, 0, 1, 2);
    griglia->addWidget(Etichetta(this, "lblDesktop",
                                 QString("Si può indicare anche ") + QString::fromUtf8(kApritoreDesktop) +
                                     ", che apre ogni file con il programma scelto nel desktop"),
                       1, 0, 1, 2);
    // Row n takes two grid rows, label over box: n = 0 uses rows 2 and 3, n = 2 uses rows 6 and 7,
    // so the message label goes in row 8 and O.K. in row 9.
    const auto riga = [&](int n, const char* etichetta, const char* nomeBox, const char* nomeCerca) {
        griglia->addWidget(Etichetta(this, QString::fromUtf8(etichetta)), 2 * n + 2, 0, 1, 2);
        auto* box = new Linefield(this);  // up to 256 characters
        box->setObjectName(nomeBox);
        box->setMinimumWidth(480);
        griglia->addWidget(box, 2 * n + 3, 0);
        auto* cerca = Pulsante(this, nomeCerca, "Cerca...", true);
        griglia->addWidget(cerca, 2 * n + 3, 1);
        // The picker opens beside the program the box names; closed without
        // a choice, whichever way, it gives the path back as it was.
        connect(cerca, &QPushButton::clicked, this, [box] {
            auto& picker = Istanza<frmGEN_LISTAFILE>();
            // Seeding the picker with the box's text means that closing it without a choice writes
            // the same text back.
            picker.NomeFile = box->Testo();
            picker.Mostra();
            box->setTesto(picker.NomeFile);
        });
        return box;
    };
    linefield1_ = riga(0, "PROGRAMMA per VISUALIZZAZIONE e STAMPA delle PARCELLE", "linefield1", "cmdCercaWord");
    linefield2_ = riga(1, "PROGRAMMA per EDITARE i file  ASCII di Configurazione", "linefield2", "cmdCercaEditor");
    linefield3_ = riga(2, "PROGRAMMA per VISUALIZZARE i file PDF", "linefield3", "cmdCercaPDF");
    linefield3_->setToolTip("Se non si desidera visualizzare le note sui GADGET, il percorso può essere omesso.");
    // Red and empty until mostraStato fills it; the minimum height keeps room for the three-line
    // messages.
    Label3_ = Etichetta(this, "Label3", QString());
    Label3_->setMinimumHeight(70);
    Label3_->setStyleSheet("color: #b00000;");
    griglia->addWidget(Label3_, 8, 0, 1, 2);
    auto* ok = Pulsante(this, "cmdOK", "&O.K.", true);
    griglia->addWidget(ok, 9, 1);
    connect(ok, &QPushButton::clicked, this, &frmPER_Editor::cmdOK_Click);
}

void frmPER_Editor::AlCaricamento() {
    CentraForm(*this);
    // The boxes show the saved paths or, where the file gives none, the paths
    // in use (the desktop's opener that start-up gives every program). The
    // paths in use change only with a confirmed O.K., so looking at this
    // window and closing it never leaves the program without its word
    // processor.
    PercorsiProgrammi percorsi = PercorsiInUso();
    // Where the file gives a path it replaces the path in use; the result goes to the damage
    // notice below.
    const bool letti = LeggiPercorsi(percorsi, danneggiato_);
    linefield1_->setTesto(QString::fromStdString(percorsi.WordProcessor));
    linefield2_->setTesto(QString::fromStdString(percorsi.Editor));
    linefield3_->setTesto(QString::fromStdString(percorsi.LettorePDF));
    // Only the first two paths count; the PDF reader may be empty or missing without any message.
    mostraStato(StatoProgrammi(linefield1_->Testo(), linefield2_->Testo()));
    danneggiato_.Avvisa(letti);
}

void frmPER_Editor::mostraStato(int stato) {
    // The codes are those of StatoProgrammi: 10 means only the editor exists, 1 means only the
    // word processor exists, 0 means neither, and 11 clears the message.
    switch (stato) {
    case 10:
        Label3_->setText(
            "IL PROGRAMMA DI WORD PROCESSOR PROPOSTO NON È RINTRACCIABILE NELLA POSIZIONE "
            "INDICATA\nDARE IL NOME ED IL PERCORSO ESATTO\n\noppure premi CERCA...");
        break;
    case 1:
        Label3_->setText(
            "IL PROGRAMMA DI EDITOR PROPOSTO NON È RINTRACCIABILE NELLA POSIZIONE INDICATA\n"
            "DARE IL NOME ED IL PERCORSO ESATTO\n\noppure premi CERCA...");
        break;
    case 0:
        Label3_->setText(
            "I PROGRAMMI NON SONO RINTRACCIABILI NELLE POSIZIONI INDICATE\n"
            "DARE I NOMI ED I PERCORSI ESATTI\n\noppure premi per ognuno CERCA...");
        break;
    default: Label3_->clear();
    }
}

void frmPER_Editor::cmdOK_Click() {
    const PercorsiProgrammi percorsi{linefield1_->Testo().toStdString(), linefield2_->Testo().toStdString(),
                                     linefield3_->Testo().toStdString()};
    const int stato = StatoProgrammi(linefield1_->Testo(), linefield2_->Testo());
    mostraStato(stato);
    // If either program is missing, or a damaged file could not be kept aside, the window stays
    // open with the message shown and nothing is written.
    if (stato != 11 || !danneggiato_.Conserva())
        return;
    try {
        ScriviEditorPer(percorsi);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    // Comes after the write, so a failed write leaves the paths in use as they were.
    ImpostaPercorsiInUso(percorsi);
    Scarica();
}

}  // namespace velto
