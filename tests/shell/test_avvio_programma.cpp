// External programs start for real, with the file as one argument.
#include "avvio_programma.h"
#include "cartella_temporanea.h"
#include "messaggio.h"

#include <QThread>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

using velto::test::LeggiByte;

TEST(AvvioProgramma, IlFileArrivaComeUnSoloArgomentoSenzaShell) {
    velto::test::CartellaTemporanea cartella;
    // A program that writes the arguments it got, one per line, and the
    // folder it runs in. The file name holds a blank and a shell character.
    velto::test::ScriviByte("registra.sh",
                            "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > argomenti.tmp\n"
                            "pwd >> argomenti.tmp\nmv argomenti.tmp argomenti\n");
    // The script must be executable to start; owner_all grants the owner read, write and execute.
    std::filesystem::permissions("registra.sh", std::filesystem::perms::owner_all);
    std::vector<velto::MessaggioMostrato> messaggi;
    // Every message box is answered OK and recorded, so a failed start shows up in messaggi
    // instead of waiting on a user.
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& m) {
        messaggi.push_back(m);
        return velto::Risposta::OK;
    });

    const QString programma = QString::fromStdString((cartella.percorso() / "registra.sh").string());
    // A shell would split or expand the blank, the semicolon and $(x); one bracketed line proves
    // one untouched argument.
    EXPECT_TRUE(velto::AvviaProgramma(programma, "OUT PDL;$(x).DOC"));
    // Up to 500 polls of 10 ms wait for the script's final mv, so argomenti appears only when
    // complete.
    for (int i = 0; i < 500 && !std::filesystem::exists("argomenti"); ++i)
        QThread::msleep(10);
    // The pwd line expects the program to run in the temporary folder.
    EXPECT_EQ(LeggiByte("argomenti"), "[OUT PDL;$(x).DOC]\n" + cartella.percorso().string() + "\n");
    EXPECT_TRUE(messaggi.empty());
}

TEST(AvvioProgramma, UnAvvioFallitoDiceQualeProgramma) {
    velto::test::CartellaTemporanea cartella;
    std::vector<velto::MessaggioMostrato> messaggi;
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& m) {
        messaggi.push_back(m);
        return velto::Risposta::OK;
    });
    velto::test::ScriviByte("non_eseguibile", "testo");
    // A missing path, a file without execute permission and an empty name each must fail with
    // exactly one message naming it.
    for (const QString& programma : {QString("/percorso/inesistente/wordpad.exe"), QString("non_eseguibile"), QString()}) {
        SCOPED_TRACE(programma.toStdString());
        messaggi.clear();
        EXPECT_FALSE(velto::AvviaProgramma(programma, "OUT_PDL.DOC"));
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0].titolo, "  ATTENZIONE !! ");
        EXPECT_EQ(messaggi[0].testo, "NON È STATO POSSIBILE AVVIARE IL PROGRAMMA\n\n" + programma);
    }
}

}  // namespace
