// External programs start for real, with the file as one argument.
#include "avvio_programma.h"
#include "cartella_temporanea.h"
#include "messaggio.h"
#include "registro_messaggi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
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
    std::filesystem::permissions("registra.sh", std::filesystem::perms::owner_all);
    std::vector<velto::MessaggioMostrato> messaggi;
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& m) {
        messaggi.push_back(m);
        return velto::Risposta::OK;
    });

    const QString programma = QString::fromStdString((cartella.percorso() / "registra.sh").string());
    EXPECT_TRUE(velto::AvviaProgramma(programma, "OUT PDL;$(x).DOC"));
    for (int i = 0; i < 500 && !std::filesystem::exists("argomenti"); ++i) QThread::msleep(10);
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
    velto::test::ScriviByte("OUT_PDL.DOC", "parcella");
    for (const QString& programma :
         {QString("/percorso/inesistente/wordpad.exe"), QString("non_eseguibile"), QString()}) {
        SCOPED_TRACE(programma.toStdString());
        messaggi.clear();
        EXPECT_FALSE(velto::AvviaProgramma(programma, "OUT_PDL.DOC"));
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0].titolo, "  ATTENZIONE !! ");
        EXPECT_EQ(messaggi[0].testo, "NON È STATO POSSIBILE AVVIARE IL PROGRAMMA\n\n" + programma +
                                         "\n\nIL FILE OUT_PDL.DOC È SALVATO NELLA CARTELLA\n\n" +
                                         QString::fromStdString(cartella.percorso().string()) +
                                         "\n\nE PUÒ ESSERE APERTO A MANO");
    }
}

// A file that is not there is never said to be saved, when the start
// fails or when the program ends with an error.
TEST(AvvioProgramma, UnFileMancanteNonESalvato) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::ImpostaAvviatore({});  // programs start for real
    std::vector<velto::MessaggioMostrato>& messaggi = registro.messaggi;
    const QString cartellaTesto = QString::fromStdString(cartella.percorso().string());
    EXPECT_FALSE(velto::AvviaProgramma("/percorso/inesistente/wp", "MEMO.RTF"));
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].testo,
              "NON È STATO POSSIBILE AVVIARE IL PROGRAMMA\n\n/percorso/inesistente/wp\n\n"
              "IL FILE MEMO.RTF NON SI TROVA NELLA CARTELLA\n\n" +
                  cartellaTesto);

    messaggi.clear();
    velto::test::ScriviByte("apri.sh", "#!/bin/sh\nexit 2\n");
    std::filesystem::permissions("apri.sh", std::filesystem::perms::owner_all);
    const QString programma = QString::fromStdString((cartella.percorso() / "apri.sh").string());
    EXPECT_TRUE(velto::AvviaProgramma(programma, "MEMO.RTF"));
    for (int i = 0; i < 2000 && messaggi.empty(); ++i) QTest::qWait(10);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].testo, "IL PROGRAMMA\n\n" + programma +
                                     "\n\nÈ TERMINATO CON UN ERRORE\n\n"
                                     "IL FILE MEMO.RTF NON SI TROVA NELLA CARTELLA\n\n" +
                                     cartellaTesto);
}

// A program that starts and then fails, as xdg-open with no application for
// the file: a message when it ends, naming where the file is; the start
// itself does not wait for it. A program that ends well says nothing.
TEST(AvvioProgramma, UnProgrammaCheFinisceConUnErroreLoDice) {
    velto::test::CartellaTemporanea cartella;
    std::vector<velto::MessaggioMostrato> messaggi;
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& m) {
        messaggi.push_back(m);
        return velto::Risposta::OK;
    });
    struct Caso {
        const char* programma;
        bool errore;
    };
    velto::test::ScriviByte("OUT_PDL_E.DOC", "parcella");
    const Caso casi[] = {{"#!/bin/sh\nsleep 2\nexit 3\n", true},
                         {"#!/bin/sh\nsleep 2\nkill -9 $$\n", true},
                         {"#!/bin/sh\nsleep 2\ntouch finito\n", false}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.programma);
        messaggi.clear();
        std::filesystem::remove("finito");
        velto::test::ScriviByte("apri.sh", caso.programma);
        std::filesystem::permissions("apri.sh", std::filesystem::perms::owner_all);
        const QString programma = QString::fromStdString((cartella.percorso() / "apri.sh").string());
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_TRUE(velto::AvviaProgramma(programma, "OUT_PDL_E.DOC"));
        EXPECT_LT(tempo.elapsed(), 1500);  // the two seconds the program runs are not waited for
        EXPECT_TRUE(messaggi.empty());
        // Events run meanwhile, as in the program; QTRY_* would not fail a GoogleTest.
        for (int i = 0; i < 2000 && messaggi.empty() && !std::filesystem::exists("finito"); ++i) QTest::qWait(10);
        if (caso.errore) {
            ASSERT_EQ(messaggi.size(), 1u);
            EXPECT_EQ(messaggi[0].titolo, "  ATTENZIONE !! ");
            EXPECT_EQ(messaggi[0].testo, "IL PROGRAMMA\n\n" + programma +
                                             "\n\nÈ TERMINATO CON UN ERRORE\n\n"
                                             "IL FILE OUT_PDL_E.DOC È SALVATO NELLA CARTELLA\n\n" +
                                             QString::fromStdString(cartella.percorso().string()) +
                                             "\n\nE PUÒ ESSERE APERTO A MANO");
        } else {
            EXPECT_TRUE(std::filesystem::exists("finito"));
            QTest::qWait(200);  // its end reported too
            EXPECT_TRUE(messaggi.empty());
        }
    }
    velto::ImpostaRisponditore({});
}

// The program started goes on when this program ends, in a session of its
// own. This test runs itself again as the program that starts it and quits.
TEST(AvvioProgramma, IlProgrammaAvviatoSopravviveAllUscita) {
    if (qEnvironmentVariableIsSet("VELTO_AVVIA_ED_ESCI")) {
        velto::AvviaProgramma(qEnvironmentVariable("VELTO_AVVIA_ED_ESCI"), "OUT_PDL.DOC");
        return;  // the test binary ends here, its QApplication with it
    }
    velto::test::CartellaTemporanea cartella;
    // It writes its process number and its session's, after the starter has gone.
    velto::test::ScriviByte("apri.sh",
                            "#!/bin/sh\nsleep 2\necho \"$$ $(cut -d' ' -f6 /proc/$$/stat)\" > vivo.tmp\n"
                            "mv vivo.tmp vivo\n");
    std::filesystem::permissions("apri.sh", std::filesystem::perms::owner_all);
    QProcess avviatore;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("VELTO_AVVIA_ED_ESCI", QString::fromStdString((cartella.percorso() / "apri.sh").string()));
    avviatore.setProcessEnvironment(ambiente);
    avviatore.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=AvvioProgramma.IlProgrammaAvviatoSopravviveAllUscita"});
    ASSERT_TRUE(avviatore.waitForFinished(30000));
    EXPECT_EQ(avviatore.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(avviatore.exitCode(), 0);
    EXPECT_FALSE(std::filesystem::exists("vivo"));  // still asleep when its starter ended
    for (int i = 0; i < 1000 && !std::filesystem::exists("vivo"); ++i) QThread::msleep(10);
    const std::string vivo = LeggiByte("vivo");
    ASSERT_FALSE(vivo.empty());
    const auto spazio = vivo.find(' ');
    EXPECT_EQ(vivo.substr(0, spazio) + "\n", vivo.substr(spazio + 1));  // the leader of its own session
}

}  // namespace
