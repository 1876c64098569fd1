// The program-paths window and the program picker.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "cambio_utente.h"
#include "cartella_temporanea.h"
#include "editor_per.h"
#include "figlio.h"
#include "frmGEN_LISTAFILE.h"
#include "frmPER_Editor.h"
#include "linefield.h"
#include "modale.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

QString Testo(QWidget* w, const char* nome) { return Figlio<velto::Linefield>(w, nome)->Testo(); }
QString Stato(QWidget* w) { return Figlio<QLabel>(w, "Label3")->text(); }

const char* const kMancaWord =
    "IL PROGRAMMA DI WORD PROCESSOR PROPOSTO NON È RINTRACCIABILE NELLA POSIZIONE INDICATA\n"
    "DARE IL NOME ED IL PERCORSO ESATTO\n\noppure premi CERCA...";
const char* const kMancaEditor =
    "IL PROGRAMMA DI EDITOR PROPOSTO NON È RINTRACCIABILE NELLA POSIZIONE INDICATA\n"
    "DARE IL NOME ED IL PERCORSO ESATTO\n\noppure premi CERCA...";
const char* const kMancano =
    "I PROGRAMMI NON SONO RINTRACCIABILI NELLE POSIZIONI INDICATE\n"
    "DARE I NOMI ED I PERCORSI ESATTI\n\noppure premi per ognuno CERCA...";

TEST(Percorsi, TestoDiStatoEConfermaSoloConIDueProgrammi) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    struct Caso {
        const char* word;
        const char* editor;
        const char* stato;
    };
    const Caso casi[] = {
        {"/non/esiste/wordpad.exe", "/bin/cat", kMancaWord},
        {"/bin/sh", "/non/esiste/notepad.exe", kMancaEditor},
        {"", "/bin", kMancano},  // an empty path and a folder are no programs
    };
    auto& finestra = velto::Istanza<velto::frmPER_Editor>();
    Gen.PercorsoWordProcessor = Gen.PercorsoEditor = Gen.PercorsoLettorePDF = "/usr/bin/xdg-open";
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.stato);
        const std::string file =
            std::string("\"") + caso.word + "\",\"" + caso.editor + "\",\"/usr/bin/lettore pdf\"\r\n";
        ScriviByte("EDITOR.PER", file);
        velto::test::AlProssimoModale([&](QWidget* w) {
            EXPECT_EQ(Testo(w, "linefield1"), caso.word);
            EXPECT_EQ(Testo(w, "linefield2"), caso.editor);
            EXPECT_EQ(Testo(w, "linefield3"), "/usr/bin/lettore pdf");
            EXPECT_EQ(Stato(w), caso.stato);
            // O.K. refuses, and the paths in use stay as they were.
            Figlio<velto::Linefield>(w, "linefield3")->setTesto("/altro/pdf");
            Figlio<QPushButton>(w, "cmdOK")->click();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(Stato(w), caso.stato);
            EXPECT_EQ(Gen.PercorsoLettorePDF, "/usr/bin/xdg-open");
            w->close();
        });
        finestra.Mostra();
        EXPECT_EQ(LeggiByte("EDITOR.PER"), file);
    }

    // Both programs there: the status is empty, O.K. saves and closes; an
    // empty PDF reader is saved as the empty text.
    velto::test::AlProssimoModale([&](QWidget* w) {
        EXPECT_EQ(Stato(w), "");
        Figlio<velto::Linefield>(w, "linefield3")->setTesto("");
        Figlio<QPushButton>(w, "cmdOK")->click();
    });
    ScriviByte("EDITOR.PER", "\"/bin/sh\",\"/bin/cat\",\"x\"\r\n");
    finestra.Mostra();
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(LeggiByte("EDITOR.PER"), "\"/bin/sh\",\"/bin/cat\",\"\"\r\n");
    EXPECT_EQ(Gen.PercorsoEditor, "/bin/cat");
    EXPECT_TRUE(registro.messaggi.empty());
}

// Without a readable EDITOR.PER the boxes show the paths in use, the
// desktop's opener that start-up gives every program, and the window says
// that it may be chosen; closing the window keeps them, so documents still
// open.
TEST(Percorsi, SenzaEditorPerMostraIProgrammiInUso) {
    const char* const apritore = velto::kApritoreDesktop;
    EXPECT_STREQ(apritore, "/usr/bin/xdg-open");
    for (const bool illeggibile : {false, true}) {
        SCOPED_TRACE(illeggibile ? "illeggibile" : "mancante");
        velto::test::CartellaTemporanea cartella;
        velto::test::RegistroMessaggi registro;
        if (illeggibile)
            ScriviByte("EDITOR.PER", "");
        Gen.PercorsoWordProcessor = Gen.PercorsoEditor = Gen.PercorsoLettorePDF = apritore;
        velto::test::AlProssimoModale([&](QWidget* w) {
            for (const char* box : {"linefield1", "linefield2", "linefield3"})
                EXPECT_EQ(Testo(w, box), apritore) << box;
            EXPECT_EQ(Stato(w), velto::EsisteProgramma(apritore) ? "" : kMancano);
            const auto* desktop = w->findChild<QLabel*>("lblDesktop");
            EXPECT_NE(desktop, nullptr);
            if (desktop) {
                EXPECT_EQ(desktop->text(),
                          "Si può indicare anche /usr/bin/xdg-open, che apre ogni file con il "
                          "programma scelto nel desktop");
            }
            // Each box is named by what it is for, never by a product.
            QStringList etichette;
            for (const QLabel* etichetta : w->findChildren<QLabel*>()) etichette << etichetta->text();
            for (const char* voce :
                 {"PROGRAMMA per VISUALIZZAZIONE e STAMPA delle PARCELLE",
                  "PROGRAMMA per EDITARE i file  ASCII di Configurazione", "PROGRAMMA per VISUALIZZARE i file PDF"})
                EXPECT_TRUE(etichette.contains(voce)) << voce << "\n" << etichette.join("\n").toStdString();
            w->close();
        });
        velto::Istanza<velto::frmPER_Editor>().Mostra();
        EXPECT_EQ(registro.messaggi.size(), illeggibile ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists("EDITOR.PER"), illeggibile);
        EXPECT_EQ(Gen.PercorsoWordProcessor, apritore);
        EXPECT_EQ(Gen.PercorsoEditor, apritore);
    }
}

// The user clicks the file `nome` of the picker's list, once or twice.
void ClicSulFile(QWidget* picker, const QString& nome, bool doppio = false) {
    auto* file = Figlio<QListWidget>(picker, "File1");
    const auto trovati = file->findItems(nome, Qt::MatchExactly);
    ASSERT_EQ(trovati.size(), 1) << nome.toStdString();
    const QPoint punto = file->visualItemRect(trovati[0]).center();
    if (!velto::test::FinestraAttivaDi(*file))
        return;
    QTest::mouseClick(file->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(file->selectedItems(), trovati);
    if (doppio) {  // the second press comes as the double click
        QTest::mouseDClick(file->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseRelease(file->viewport(), Qt::LeftButton, {}, punto);
    }
}

QString Cartella(QWidget* picker) { return Figlio<QLabel>(picker, "lblCartella")->text(); }

TEST(Percorsi, CercaMetteNellaCasellaIlProgrammaScelto) {
    velto::test::CartellaTemporanea cartella;
    std::filesystem::create_directory("programmi");
    ScriviByte("programmi/scrivi", "#!/bin/sh\n");
    ScriviByte("programmi/dati.txt", "testo");
    std::filesystem::permissions("programmi/scrivi", std::filesystem::perms::owner_all);
    const QString cartellaProgrammi = QString::fromStdString((cartella.percorso() / "programmi").string());

    velto::test::AlProssimoModale([&](QWidget* percorsi) {
        // First search: the file clicked, then O.K., goes into the word
        // processor's box.
        velto::test::AlProssimoModale(
            [&](QWidget* w) {
                auto& picker = dynamic_cast<velto::frmGEN_LISTAFILE&>(*w);
                EXPECT_EQ(picker.windowTitle(), "SELEZIONE DEL PROGRAMMA DA USARE");
                picker.ApriCartella(cartellaProgrammi);
                auto* file = Figlio<QListWidget>(picker, "File1");
                ASSERT_EQ(file->count(), 1);  // executables only
                ClicSulFile(w, "scrivi");
                velto::test::ClicDelMouse(*Figlio<QPushButton>(picker, "cmdOK"));
                EXPECT_FALSE(picker.isVisible());
            },
            percorsi);
        Figlio<QPushButton>(percorsi, "cmdCercaWord")->click();
        EXPECT_EQ(Testo(percorsi, "linefield1"), cartellaProgrammi + "/scrivi");

        // Second search, closed without a click: the PDF reader's box keeps
        // its path, and the pick of the first search does not come back.
        const QString lettore = Testo(percorsi, "linefield3");
        velto::test::AlProssimoModale([](QWidget* w) { w->close(); }, percorsi);
        Figlio<QPushButton>(percorsi, "cmdCercaPDF")->click();
        EXPECT_EQ(Testo(percorsi, "linefield3"), lettore);
        percorsi->close();
    });
    velto::Istanza<velto::frmPER_Editor>().Mostra();
}

// Every "Cerca...", its picker closed without a file chosen, by its O.K. or
// by its close box: the box keeps the path it had, and the window's O.K.
// saves the programs as they were, never an empty path.
TEST(Percorsi, CercaChiusoSenzaSceltaLasciaIlPercorso) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    const std::string file = "\"/bin/sh\",\"/bin/cat\",\"/usr/bin/lettore\"\r\n";
    ScriviByte("EDITOR.PER", file);
    struct Cerca {
        const char* pulsante;
        const char* casella;
        QString percorso;
    };
    const Cerca cerca[] = {{"cmdCercaWord", "linefield1", "/bin/sh"},
                           {"cmdCercaEditor", "linefield2", "/bin/cat"},
                           {"cmdCercaPDF", "linefield3", "/usr/bin/lettore"}};
    const std::function<void(QWidget*)> chiudiConOK = [](QWidget* picker) {
        EXPECT_TRUE(Figlio<QListWidget>(picker, "File1")->selectedItems().isEmpty());
        velto::test::ClicDelMouse(*Figlio<QPushButton>(picker, "cmdOK"));
    };
    const std::function<void(QWidget*)> casellaDiChiusura = [](QWidget* picker) { picker->close(); };
    velto::Istanza<velto::frmGEN_LISTAFILE>().NomeFile = "/scelto/prima";  // a pick of an earlier search
    velto::test::AlProssimoModale([&](QWidget* percorsi) {
        for (const Cerca& c : cerca) {
            for (const auto& chiudi : {chiudiConOK, casellaDiChiusura}) {
                SCOPED_TRACE(c.pulsante);
                QWidget* picker = nullptr;
                velto::test::AlProssimoModale(
                    [&](QWidget* w) {
                        picker = w;
                        EXPECT_EQ(w->windowTitle(), "SELEZIONE DEL PROGRAMMA DA USARE");
                        chiudi(w);
                    },
                    percorsi);
                velto::test::ClicDelMouse(*Figlio<QPushButton>(percorsi, c.pulsante));
                ASSERT_NE(picker, nullptr);
                EXPECT_FALSE(picker->isVisible());
                EXPECT_EQ(Testo(percorsi, c.casella), c.percorso);
            }
        }
        velto::test::ClicDelMouse(*Figlio<QPushButton>(percorsi, "cmdOK"));
        if (percorsi->isVisible()) {
            ADD_FAILURE() << "O.K. refused: " << Stato(percorsi).toStdString();
            percorsi->close();
        }
    });
    velto::Istanza<velto::frmPER_Editor>().Mostra();
    EXPECT_EQ(LeggiByte("EDITOR.PER"), file);
    EXPECT_EQ(Gen.PercorsoWordProcessor, "/bin/sh");
    EXPECT_EQ(Gen.PercorsoEditor, "/bin/cat");
    EXPECT_EQ(Gen.PercorsoLettorePDF, "/usr/bin/lettore");
    EXPECT_TRUE(registro.messaggi.empty());
}

// One click on a file only selects it: the picker closed then with Esc or
// its close box leaves the path as it was; a double click chooses the file
// and closes the picker. The picker opens in the folder of the program its
// box names, or in the working folder when that folder is not there.
TEST(Percorsi, UnClicNonSceglieIlDoppioClicSi) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    std::filesystem::create_directory("programmi");
    for (const char* file : {"programmi/altro", "programmi/scrivi"}) {
        ScriviByte(file, "#!/bin/sh\n");
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    const QString lavoro = QString::fromStdString(cartella.percorso().string());
    const QString programmi = lavoro + "/programmi";
    const QString scrivi = programmi + "/scrivi";
    ScriviByte("EDITOR.PER", "\"/bin/sh\",\"" + scrivi.toStdString() + "\",\"\"\r\n");

    // How the user leaves the picker after one click on "altro".
    const std::function<void(QWidget*)> esc = [](QWidget* picker) {
        velto::test::AttendiAttiva(*picker);
        QTest::keyClick(Figlio<QListWidget>(picker, "File1"), Qt::Key_Escape);
    };
    const std::function<void(QWidget*)> casellaDiChiusura = [](QWidget* picker) { picker->close(); };
    velto::test::AlProssimoModale([&](QWidget* percorsi) {
        for (const auto& chiudi : {esc, casellaDiChiusura}) {
            QWidget* picker = nullptr;
            velto::test::AlProssimoModale(
                [&](QWidget* w) {
                    picker = w;
                    EXPECT_EQ(Cartella(w), programmi);
                    ClicSulFile(w, "altro");
                    chiudi(w);
                },
                percorsi);
            velto::test::ClicDelMouse(*Figlio<QPushButton>(percorsi, "cmdCercaEditor"));
            ASSERT_NE(picker, nullptr);
            EXPECT_FALSE(picker->isVisible());
            EXPECT_EQ(Testo(percorsi, "linefield2"), scrivi);
        }

        velto::test::AlProssimoModale(
            [&](QWidget* w) {
                ClicSulFile(w, "altro", true);
                if (w->isVisible()) {
                    ADD_FAILURE() << "the double click left the picker open";
                    w->close();
                }
            },
            percorsi);
        velto::test::ClicDelMouse(*Figlio<QPushButton>(percorsi, "cmdCercaEditor"));
        EXPECT_EQ(Testo(percorsi, "linefield2"), programmi + "/altro");

        // Where the picker opens, by the path in the PDF reader's box.
        struct Apertura {
            QString percorso;  // in the box
            QString cartella;  // where the picker opens
        };
        const Apertura aperture[] = {
            {scrivi, programmi}, {"/bin/sh", "/bin"}, {"/non/esiste/lettore.exe", lavoro},
            {"lettore", lavoro}, {"", lavoro},
        };
        for (const Apertura& apertura : aperture) {
            SCOPED_TRACE(apertura.percorso.toStdString());
            Figlio<velto::Linefield>(percorsi, "linefield3")->setTesto(apertura.percorso);
            velto::test::AlProssimoModale(
                [&](QWidget* w) {
                    EXPECT_EQ(Cartella(w), apertura.cartella);
                    w->close();
                },
                percorsi);
            velto::test::ClicDelMouse(*Figlio<QPushButton>(percorsi, "cmdCercaPDF"));
            EXPECT_EQ(Testo(percorsi, "linefield3"), apertura.percorso);
        }
        percorsi->close();
    });
    velto::Istanza<velto::frmPER_Editor>().Mostra();
    EXPECT_TRUE(registro.messaggi.empty());
}

void Tasto(QWidget* w, Qt::Key tasto) {
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(w, &premuto);
}

TEST(Percorsi, IlSceltoDaTastieraVaNellaCasella) {
    // Enter on a folder opens it and the picker stays; a file reached with
    // the arrow keys is the one picked, as one clicked. Hidden folders are
    // listed: programs of one's own live in ~/.local/bin.
    velto::test::CartellaTemporanea cartella;
    std::filesystem::create_directories(".local/programmi");
    for (const char* file : {".local/programmi/altro", ".local/programmi/scrivi"}) {
        ScriviByte(file, "#!/bin/sh\n");
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    const QString cartellaProgrammi = QString::fromStdString((cartella.percorso() / ".local" / "programmi").string());

    velto::test::AlProssimoModale([&](QWidget* percorsi) {
        velto::test::AlProssimoModale(
            [&](QWidget* w) {
                auto& picker = dynamic_cast<velto::frmGEN_LISTAFILE&>(*w);
                picker.ApriCartella(QString::fromStdString(cartella.percorso().string()));
                auto* cartelle = Figlio<QListWidget>(picker, "Dir1");
                cartelle->setFocus();
                for (const char* nome : {".local", "programmi"}) {
                    const auto trovate = cartelle->findItems(nome, Qt::MatchExactly);
                    ASSERT_EQ(trovate.size(), 1) << nome;
                    cartelle->setCurrentItem(trovate[0]);
                    Tasto(cartelle, Qt::Key_Return);
                    ASSERT_TRUE(picker.isVisible()) << "Enter on a folder closed the picker";
                }
                auto* file = Figlio<QListWidget>(picker, "File1");
                ASSERT_EQ(file->count(), 2);
                file->setFocus();
                Tasto(file, Qt::Key_Down);
                Tasto(file, Qt::Key_Down);
                EXPECT_EQ(file->currentItem()->text(), "scrivi");
                Figlio<QPushButton>(picker, "cmdOK")->click();
            },
            percorsi);
        Figlio<QPushButton>(percorsi, "cmdCercaEditor")->click();
        EXPECT_EQ(Testo(percorsi, "linefield2"), cartellaProgrammi + "/scrivi");
        percorsi->close();
    });
    velto::Istanza<velto::frmPER_Editor>().Mostra();
}

}  // namespace
