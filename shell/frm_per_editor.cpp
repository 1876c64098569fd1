/*
 * Lets the user set the paths of the word processor, the editor and the PDF reader. StatoProgrammi
 * encodes which of the first two paths names an existing file: 1 for the word processor, plus 10
 * for the editor. mostraStato turns that number into a warning shown under the boxes. On O.K.,
 * only the code 11 (both programs found) leads to writing the paths file and then making the paths
 * the ones in use. The PDF reader path is never checked.
 */
#include "frm_per_editor.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "editor_per.h"
#include "frm_gen_listafile.h"
#include "linefield.h"
#include "velto_gen.h"

namespace velto {

// An empty path is rejected before the file system is asked, and a directory fails isFile.
bool EsisteProgramma(const QString& percorso) { return !percorso.isEmpty() && QFileInfo(percorso).isFile(); }

// For example, an existing word processor with a missing editor gives 1, the reverse gives 10,
// both found gives 11, and neither gives 0.
int StatoProgrammi(const QString& word, const QString& editor) {
    return (EsisteProgramma(word) ? 1 : 0) + 10 * (EsisteProgramma(editor) ? 1 : 0);
}

// The same check applied to the paths held in Gen.
int StatoProgrammi() {
    return StatoProgrammi(QString::fromStdString(Gen.PercorsoWordProcessor), QString::fromStdString(Gen.PercorsoEditor));
}

void frmPER_Editor::CreaControlli() {
    setWindowTitle(QStringLiteral("SCELTA DEI PROGRAMMI CON CUI INTERFACCIARE LA PROCEDURA  "));
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(Etichetta(this, QStringLiteral("Fornire i percorsi completi dei programmi da utilizzare")), 0, 0,
                       1, 2);
    griglia->addWidget(Etichetta(this, "lblDesktop",
                                 QStringLiteral("Si può indicare anche ") + QString::fromUtf8(APRITORE_DESKTOP) +
                                     QStringLiteral(", che apre ogni file con il programma scelto nel desktop")),
                       1, 0, 1, 2);
    // Row n puts its label on grid row 2n+2 and its box with the search button on row 2n+3. For n
    // from 0 to 2 this fills rows 2 to 7, leaving row 8 for Label3 and row 9 for O.K.
    const auto riga = [&](int n, const char* etichetta, const char* nomeBox, const char* nomeCerca) {
        griglia->addWidget(Etichetta(this, QString::fromUtf8(etichetta)), 2 * n + 2, 0, 1, 2);
        auto* box = new Linefield(this);  // up to 256 characters
        box->setObjectName(nomeBox);
        box->setMinimumWidth(480);
        griglia->addWidget(box, 2 * n + 3, 0);
        auto* cerca = Pulsante(this, nomeCerca, QStringLiteral("Cerca..."), true);
        griglia->addWidget(cerca, 2 * n + 3, 1);
        // The box takes the picker's NomeFile as it stands once Mostra returns.
        connect(cerca, &QPushButton::clicked, this, [box] {
            auto& picker = Istanza<frmGEN_LISTAFILE>();
            picker.Mostra();
            box->setTesto(picker.NomeFile);
        });
        return box;
    };
    linefield1 = riga(0, "PROGRAMMA per VISUALIZZAZIONE e STAMPA delle PARCELLE", "linefield1", "cmdCercaWord");
    linefield2 = riga(1, "PROGRAMMA per EDITARE i file  ASCII di Configurazione", "linefield2", "cmdCercaEditor");
    linefield3 = riga(2, "PROGRAMMA per VISUALIZZARE i file PDF (Acrobat Reader)", "linefield3", "cmdCercaPDF");
    linefield3->setToolTip(
        QStringLiteral("Se non si desidera visualizzare le note sui GADGET, il percorso può essere omesso."));
    Label3 = Etichetta(this, "Label3", QString());
    Label3->setMinimumHeight(70);
    Label3->setStyleSheet("color: #b00000;");
    griglia->addWidget(Label3, 8, 0, 1, 2);
    auto* ok = Pulsante(this, "cmdOK", QStringLiteral("&O.K."), true);
    griglia->addWidget(ok, 9, 1);
    connect(ok, &QPushButton::clicked, this, &frmPER_Editor::conferma);
}

void frmPER_Editor::AlCaricamento() {
    CentraForm(*this);
    // The boxes show the saved paths or, without a readable file, the paths
    // in use (the desktop's opener that start-up gives every program). The
    // paths in use change only with a confirmed O.K., so looking at this
    // window and closing it never leaves the program without its word
    // processor.
    PercorsiProgrammi percorsi = PercorsiInUso();
    if (std::filesystem::exists(FILE_EDITOR)) {
        try {
            percorsi = LeggiEditorPer();
        } catch (const ErroreFile& errore) {
            // After a read error the boxes keep the paths in use.
            AvvisoErroreFile(errore);
        }
    }
    linefield1->setTesto(QString::fromStdString(percorsi.WordProcessor));
    linefield2->setTesto(QString::fromStdString(percorsi.Editor));
    linefield3->setTesto(QString::fromStdString(percorsi.LettorePDF));
    // The status reflects the boxes as filled, not Gen's paths.
    mostraStato(StatoProgrammi(linefield1->Testo(), linefield2->Testo()));
}

void frmPER_Editor::mostraStato(int stato) {
    switch (stato) {
    // 10 means the editor was found but the word processor was not.
    case 10:
        Label3->setText(QStringLiteral("IL PROGRAMMA DI WORD PROCESSOR PROPOSTO NON È RINTRACCIABILE NELLA POSIZIONE "
                                       "INDICATA\nDARE IL NOME ED IL PERCORSO ESATTO\n\noppure premi CERCA..."));
        break;
    case 1:
        Label3->setText(QStringLiteral("IL PROGRAMMA DI EDITOR PROPOSTO NON È RINTRACCIABILE NELLA POSIZIONE INDICATA\n"
                                       "DARE IL NOME ED IL PERCORSO ESATTO\n\noppure premi CERCA..."));
        break;
    case 0:
        Label3->setText(QStringLiteral("I PROGRAMMI NON SONO RINTRACCIABILI NELLE POSIZIONI INDICATE\n"
                                       "DARE I NOMI ED I PERCORSI ESATTI\n\noppure premi per ognuno CERCA..."));
        break;
    // 11, like any other code, clears the warning.
    default:
        Label3->clear();
    }
}

void frmPER_Editor::conferma() {
    const PercorsiProgrammi percorsi{linefield1->Testo().toStdString(), linefield2->Testo().toStdString(),
                                     linefield3->Testo().toStdString()};
    // The status is worked out from the boxes as edited. Anything short of 11 shows its warning
    // and keeps the window open.
    const int stato = StatoProgrammi(linefield1->Testo(), linefield2->Testo());
    mostraStato(stato);
    if (stato != 11) return;
    try {
        // The file is written first, so a write error leaves the paths in use unchanged.
        ScriviEditorPer(percorsi);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    ImpostaPercorsiInUso(percorsi);
    Scarica();
}

}  // namespace velto
