// One copy of the program at a time in a working folder, between real
// processes: copies of prendi_cartella, which claims its folder as the
// program does, on one folder and on two, one killed with its claim left
// behind; and the main window's start on a folder another process holds.
#include <QProcess>
#include <QString>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "frmGEN_Main.h"
#include "messaggio.h"
#include "presa_cartella.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

namespace {

using velto::kFilePresa;
using velto::test::FileNellaCartella;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

constexpr int kAttesa = 15000;  // milliseconds: a bound, not a timing

// One copy of prendi_cartella, killed if the test leaves it running.
class Copia {
public:
    Copia() = default;
    Copia(const Copia&) = delete;
    Copia& operator=(const Copia&) = delete;
    ~Copia() {
        if (processo_.state() != QProcess::NotRunning)
            Uccidi();
    }

    // Started in `cartella`: what it says of its claim.
    std::string Avvia(const std::filesystem::path& cartella) {
        processo_.setWorkingDirectory(QString::fromStdString(cartella.string()));
        processo_.start(VELTO_PRENDI_CARTELLA, {});
        if (!processo_.waitForStarted(kAttesa))
            return "non avviata";
        pid_ = std::to_string(processo_.processId());
        while (!processo_.canReadLine() && processo_.waitForReadyRead(kAttesa)) {
        }
        return processo_.readLine().trimmed().toStdString();
    }
    // Gone of its own accord, without a failure.
    bool Finita() {
        return processo_.waitForFinished(kAttesa) && processo_.exitStatus() == QProcess::NormalExit &&
               processo_.exitCode() == 0;
    }
    // Ends as the program does: the claim given back.
    bool Chiudi() {
        processo_.closeWriteChannel();
        return Finita();
    }
    // Killed: no chance to give the claim back.
    void Uccidi() {
        processo_.kill();
        processo_.waitForFinished(kAttesa);
    }
    const std::string& Pid() const { return pid_; }

private:
    QProcess processo_;
    std::string pid_;
};

// The process a claim names, its first line.
std::string PidDellaPresa(const std::filesystem::path& cartella) {
    const std::string presa = LeggiByte(cartella / kFilePresa);
    return presa.substr(0, presa.find('\n'));
}

TEST(PresaCartella, UnaCopiaAllaVoltaInUnaCartella) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("INP_STC.DAP", "caso\r\n");
    Copia prima;
    ASSERT_EQ(prima.Avvia(cartella.percorso()), "presa");
    EXPECT_EQ(PidDellaPresa("."), prima.Pid());
    const std::string presa = LeggiByte(kFilePresa);

    Copia seconda;
    EXPECT_EQ(seconda.Avvia(cartella.percorso()), "in uso");
    EXPECT_TRUE(seconda.Finita());
    EXPECT_EQ(FileNellaCartella(), (std::vector<std::string>{kFilePresa, "INP_STC.DAP"}));
    EXPECT_EQ(LeggiByte(kFilePresa), presa);
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), "caso\r\n");

    // The first ends: its claim goes with it, and a new copy takes the folder.
    ASSERT_TRUE(prima.Chiudi());
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"INP_STC.DAP"});
    Copia terza;
    EXPECT_EQ(terza.Avvia(cartella.percorso()), "presa");
    EXPECT_TRUE(terza.Chiudi());
}

TEST(PresaCartella, DueCartelleFiancoAFianco) {
    velto::test::CartellaTemporanea cartella;
    std::filesystem::create_directory("uno");
    std::filesystem::create_directory("due");
    Copia uno;
    Copia due;
    ASSERT_EQ(uno.Avvia(cartella.percorso() / "uno"), "presa");
    ASSERT_EQ(due.Avvia(cartella.percorso() / "due"), "presa");
    EXPECT_EQ(PidDellaPresa("uno"), uno.Pid());
    EXPECT_EQ(PidDellaPresa("due"), due.Pid());
    EXPECT_TRUE(uno.Chiudi());
    EXPECT_TRUE(due.Chiudi());
}

TEST(PresaCartella, PresaDiUnaCopiaUccisaRipresa) {
    velto::test::CartellaTemporanea cartella;
    Copia uccisa;
    ASSERT_EQ(uccisa.Avvia(cartella.percorso()), "presa");
    uccisa.Uccidi();
    ASSERT_EQ(PidDellaPresa("."), uccisa.Pid());  // left behind

    Copia nuova;
    EXPECT_EQ(nuova.Avvia(cartella.percorso()), "presa");
    EXPECT_EQ(PidDellaPresa("."), nuova.Pid());
    EXPECT_TRUE(nuova.Chiudi());
    EXPECT_TRUE(FileNellaCartella().empty());
}

// A claim that names no process, left half made by a copy that ended as it
// wrote it, does not keep the folder once it is older than a moment, nor
// when the clock has been set back since.
TEST(PresaCartella, PresaIllegibileVecchiaRipresa) {
    velto::test::CartellaTemporanea cartella;
    for (const std::string illeggibile : {"", "non un processo\n"}) {
        for (const auto scarto : {-std::chrono::minutes(1), std::chrono::minutes(1)}) {
            SCOPED_TRACE(illeggibile + std::to_string(scarto.count()));
            ScriviByte(kFilePresa, illeggibile);
            std::filesystem::last_write_time(kFilePresa, std::filesystem::file_time_type::clock::now() + scarto);
            Copia copia;
            EXPECT_EQ(copia.Avvia(cartella.percorso()), "presa");
            EXPECT_EQ(PidDellaPresa("."), copia.Pid());
            EXPECT_TRUE(copia.Chiudi());
        }
    }
}

TEST(PresaCartella, CartellaCheNonPrendeFile) {
    // No file can be made in /proc, not even by root.
    Copia copia;
    EXPECT_EQ(copia.Avvia("/proc"), "non scrivibile");
    EXPECT_TRUE(copia.Finita());
}

// The program started on a folder another copy holds: the message, and
// nothing read, written or removed (a temporary file there may be of a
// save the other copy is making).
TEST(PresaCartella, ProgrammaSuUnaCartellaInUsoSiChiude) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    const std::string editor = "\"/bin/sh\",\"/bin/cat\",\"\"\r\n";
    ScriviByte("EDITOR.PER", editor);
    ScriviByte("EDITOR.PER.~17", editor);
    Copia altra;
    ASSERT_EQ(altra.Avvia(cartella.percorso()), "presa");
    const std::string presa = LeggiByte(kFilePresa);

    velto::frmGEN_Main finestra;
    EXPECT_FALSE(finestra.Carica());
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_EQ(registro.messaggi[0].titolo, "ATTENZIONE");
    EXPECT_EQ(registro.messaggi[0].icona, velto::Icona::Esclamativa);
    EXPECT_EQ(registro.messaggi[0].pulsanti, velto::Pulsanti::OK);
    EXPECT_EQ(registro.messaggi[0].testo,
              QString("UN'ALTRA COPIA DEL PROGRAMMA STA GIÀ LAVORANDO NELLA CARTELLA DI LAVORO\n\n") +
                  QString::fromStdString(std::filesystem::current_path().string()) + "\n\nLA PROCEDURA VIENE CHIUSA");
    EXPECT_EQ(FileNellaCartella(), (std::vector<std::string>{kFilePresa, "EDITOR.PER", "EDITOR.PER.~17"}));
    EXPECT_EQ(LeggiByte(kFilePresa), presa);
    EXPECT_EQ(LeggiByte("EDITOR.PER"), editor);
    EXPECT_EQ(velto::Gen.PercorsoWordProcessor, "");  // the settings not even read
    EXPECT_TRUE(altra.Chiudi());
}

// The main window holds its folder from its start to its end.
TEST(PresaCartella, LaFinestraTieneLaCartellaFinoAllaFine) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    {
        velto::frmGEN_Main finestra;
        ASSERT_TRUE(finestra.Carica());
        Copia seconda;
        EXPECT_EQ(seconda.Avvia(cartella.percorso()), "in uso");
        EXPECT_TRUE(seconda.Finita());
    }
    EXPECT_EQ(FileNellaCartella(), (std::vector<std::string>{"REDDITI.PER", "UTENTE.DAG"}));
    Copia dopo;
    EXPECT_EQ(dopo.Avvia(cartella.percorso()), "presa");
    EXPECT_TRUE(dopo.Chiudi());
    EXPECT_TRUE(registro.messaggi.empty());
}

}  // namespace
