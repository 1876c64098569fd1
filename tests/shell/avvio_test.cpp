// Start-up of the main window: settings read or defaulted, the two data
// files created, the first activation's splash and program-paths loop.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "cartella_di_lavoro.h"
#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "frmGEN_Presentazione.h"
#include "frmPER_Editor.h"
#include "linefield.h"
#include "modale.h"
#include "presa_cartella.h"
#include "registro_messaggi.h"
#include "salvataggio_interrotto.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::Figlio;
using velto::test::FileNellaCartella;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

const std::string kRedditi =
    "\"01/01/1940\",\"01/01/1979\",\"M\",0\r\n"
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
const std::string kUtente =
    "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
    "\"\",\"\",\"\",\"Ingegnere\"\r\n";

TEST(Avvio, PrimoAvvioInUnaCartellaVuota) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main finestra;
    ASSERT_TRUE(finestra.Carica());

    EXPECT_TRUE(registro.messaggi.empty());
    // With the claim on the folder, held while the window lives.
    EXPECT_EQ(FileNellaCartella(), (std::vector<std::string>{velto::kFilePresa, "REDDITI.PER", "UTENTE.DAG"}));
    EXPECT_EQ(LeggiByte("REDDITI.PER"), kRedditi);
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), kUtente);

    EXPECT_EQ(Gen.PercorsoWordProcessor, "/usr/bin/xdg-open");
    EXPECT_EQ(Gen.PercorsoEditor, "/usr/bin/xdg-open");
    EXPECT_EQ(Gen.PercorsoLettorePDF, "/usr/bin/xdg-open");
    EXPECT_EQ(Gen.CriterioCompensi, "CALCOLATA");
    EXPECT_EQ(Gen.PercIVA, 20);
    EXPECT_EQ(Gen.ModoLire, 0);

    // The picture is the window's central widget: it fills the window under
    // the menus (the screen tests look at it as it is shown).
    EXPECT_EQ(finestra.centralWidget(), Figlio<QWidget>(finestra, "Image1"));
}

TEST(Avvio, FileEsistentiLettiEMaiRiscritti) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    ScriviByte("REDDITI.PER", "");
    ScriviByte("UTENTE.DAG", "\"Rossi\"\r\n");
    ScriviByte("EDITOR.PER", "\"/bin/sh\",\"/bin/cat\",\"\"\r\n");
    ScriviByte("CRITERI.PER",
               "\"ASSEGNATA\",\"SEPARATE\",\"OLTRE100KM\",12.5\r\n3,4,\"NO\",\"NO\"\r\n"
               "\"SI\",100,.5,\"Bianchi\"\r\n\"SI\",\"SI\",\"SI\",\"SI\",\"SI\",4,2,22\r\n");
    velto::frmGEN_Main finestra;
    ASSERT_TRUE(finestra.Carica());

    EXPECT_TRUE(registro.messaggi.empty());
    EXPECT_EQ(LeggiByte("REDDITI.PER"), "");
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), "\"Rossi\"\r\n");
    EXPECT_EQ(Gen.PercorsoWordProcessor, "/bin/sh");
    EXPECT_EQ(Gen.PercorsoEditor, "/bin/cat");
    EXPECT_EQ(Gen.PercorsoLettorePDF, "");
    EXPECT_EQ(Gen.CriterioCompensi, "ASSEGNATA");
    EXPECT_EQ(Gen.ResidenzaCollaudatore, "OLTRE100KM");
    EXPECT_EQ(Gen.PercCompensiAssegnata, 12.5);
    EXPECT_EQ(Gen.DecimaliTabelle, 3);
    EXPECT_EQ(Gen.DecimaliCompensi, 4);
    EXPECT_EQ(Gen.CompensiSuSorveglianza, "NO");
    EXPECT_EQ(Gen.QuotaPercOrdine, 0.5);
    EXPECT_EQ(Gen.PresidenteOrdine, "Bianchi");
    EXPECT_EQ(Gen.TassaOrdine, "SI");
    EXPECT_EQ(Gen.PercInarcassa, 4);
    EXPECT_EQ(Gen.PercINPS, 2);
    EXPECT_EQ(Gen.PercIVA, 22);
}

// Damaged settings: what they hold clean is in use, the rest keeps its
// default; nothing is said yet (their windows tell it after the splash, see
// impostazioni_danneggiate_test.cpp) and no file changes.
TEST(Avvio, ImpostazioniDanneggiateMettonoInUsoIDatiPuliti) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    const std::string editor = "\"/bin/sh\",\"/bin/cat\"\r\n";  // one path short
    const std::string criteri = "\"ASSEGNATA\",\"SEPARATE\",\"OLTRE100KM\",abc\r\n";
    ScriviByte("EDITOR.PER", editor);
    ScriviByte("CRITERI.PER", criteri);
    velto::frmGEN_Main finestra;
    ASSERT_TRUE(finestra.Carica());

    EXPECT_TRUE(registro.messaggi.empty());
    EXPECT_EQ(Gen.PercorsoWordProcessor, "/bin/sh");
    EXPECT_EQ(Gen.PercorsoEditor, "/bin/cat");
    EXPECT_EQ(Gen.PercorsoLettorePDF, "/usr/bin/xdg-open");
    EXPECT_EQ(Gen.CriterioCompensi, "ASSEGNATA");
    EXPECT_EQ(Gen.AliquoteDL, "SEPARATE");
    EXPECT_EQ(Gen.PercCompensiAssegnata, 0);
    EXPECT_EQ(Gen.PercIVA, 20);
    EXPECT_EQ(LeggiByte("EDITOR.PER"), editor);
    EXPECT_EQ(LeggiByte("CRITERI.PER"), criteri);
    EXPECT_EQ(FileNellaCartella(),
              (std::vector<std::string>{velto::kFilePresa, "CRITERI.PER", "EDITOR.PER", "REDDITI.PER", "UTENTE.DAG"}));
}

// A copy killed during the O.K. of the professional's data, just before the
// rename, left its temporary file in the folder: the next start, once it
// holds the folder, removes it. The user's files of a look-alike name stay,
// and so do the settings that the save was replacing.
TEST(Avvio, TemporaneoDiUnSalvataggioInterrottoRimosso) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    ScriviByte("UTENTE.DAG", kUtente);
    const std::string rimasto = velto::test::SalvataggioInterrotto("UTENTE.DAG");
    ASSERT_FALSE(rimasto.empty());
    const std::vector<std::string> dellUtente = {"FOO.TXT.~5", "NOTE.~12", "UTENTE.DAG.~abc"};
    for (const std::string& nome : dellUtente) ScriviByte(nome, "appunti");
    std::filesystem::create_directory("NOTE.~13");
    velto::frmGEN_Main finestra;
    ASSERT_TRUE(finestra.Carica());
    EXPECT_TRUE(registro.messaggi.empty());
    EXPECT_EQ(FileNellaCartella(), (std::vector<std::string>{velto::kFilePresa, "FOO.TXT.~5", "NOTE.~12", "NOTE.~13",
                                                             "REDDITI.PER", "UTENTE.DAG", "UTENTE.DAG.~abc"}));
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), kUtente);
    for (const std::string& nome : dellUtente) EXPECT_EQ(LeggiByte(nome), "appunti") << nome;
}

TEST(Avvio, CartellaNonScrivibileChiudeLaProcedura) {
    // A folder nobody can create files in, root included.
    velto::test::CartellaTemporanea cartella;
    std::filesystem::current_path("/proc");
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main finestra;
    EXPECT_FALSE(finestra.Carica());
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_EQ(registro.messaggi[0].titolo, "ATTENZIONE");
    EXPECT_EQ(registro.messaggi[0].testo,
              "NON È POSSIBILE SCRIVERE NELLA CARTELLA DI LAVORO\n\n/proc\n\nLA PROCEDURA VIENE CHIUSA");
    EXPECT_EQ(Gen.PercorsoWordProcessor, "");  // nothing of the settings read
}

// VELTOPROG_LAVORO set for the life of the object, unset afterwards.
class VariabileLavoro {
public:
    explicit VariabileLavoro(const char* cartella) { ::setenv(velto::kVariabileLavoro, cartella, 1); }
    ~VariabileLavoro() { ::unsetenv(velto::kVariabileLavoro); }
};

// Started from another folder, the program works in the folder that
// VELTOPROG_LAVORO names (as typed: relative to where it starts); empty, in
// the folder it starts in.
TEST(Avvio, CartellaDiLavoroDallaVariabile) {
    velto::test::CartellaTemporanea cartella;
    std::filesystem::create_directory("lavoro");
    ScriviByte("lavoro/UTENTE.DAG", kUtente);
    {
        VariabileLavoro variabile("lavoro");
        velto::test::RegistroMessaggi registro;
        velto::frmGEN_Main finestra;
        ASSERT_TRUE(finestra.Carica());
        EXPECT_TRUE(registro.messaggi.empty());
        EXPECT_EQ(std::filesystem::current_path(), cartella.percorso() / "lavoro");
        EXPECT_EQ(FileNellaCartella(), (std::vector<std::string>{velto::kFilePresa, "REDDITI.PER", "UTENTE.DAG"}));
        EXPECT_EQ(LeggiByte("UTENTE.DAG"), kUtente);
        EXPECT_EQ(FileNellaCartella(cartella.percorso()), std::vector<std::string>{"lavoro"});
    }
    std::filesystem::current_path(cartella.percorso());
    VariabileLavoro vuota("");
    velto::frmGEN_Main finestra;
    ASSERT_TRUE(finestra.Carica());
    EXPECT_EQ(std::filesystem::current_path(), cartella.percorso());
    EXPECT_EQ(FileNellaCartella(),
              (std::vector<std::string>{velto::kFilePresa, "REDDITI.PER", "UTENTE.DAG", "lavoro"}));
}

// A folder that VELTOPROG_LAVORO names but cannot be entered: the message
// names it and why, and the program ends having written nowhere.
TEST(Avvio, CartellaDiLavoroInaccessibileChiudeLaProcedura) {
    const struct {
        const char* cartella;
        const char* motivo;
    } casi[] = {
        {"manca", "LA CARTELLA NON ESISTE"},
        {"appunti.txt", "IL NOME NON È QUELLO DI UNA CARTELLA"},
        {"appunti.txt/sotto", "IL NOME NON È QUELLO DI UNA CARTELLA"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.cartella);
        velto::test::CartellaTemporanea cartella;
        ScriviByte("appunti.txt", "appunti");
        VariabileLavoro variabile(caso.cartella);
        velto::test::RegistroMessaggi registro;
        velto::frmGEN_Main finestra;
        EXPECT_FALSE(finestra.Carica());
        ASSERT_EQ(registro.messaggi.size(), 1u);
        EXPECT_EQ(registro.messaggi[0].titolo, "ATTENZIONE");
        EXPECT_EQ(registro.messaggi[0].testo.toStdString(),
                  std::string("LA CARTELLA DI LAVORO INDICATA DA VELTOPROG_LAVORO NON PUÒ ESSERE USATA:\n") +
                      caso.motivo + "\n\n" + caso.cartella + "\n\nLA PROCEDURA VIENE CHIUSA");
        EXPECT_EQ(std::filesystem::current_path(), cartella.percorso());
        EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"appunti.txt"});
        EXPECT_EQ(Gen.PercorsoWordProcessor, "");  // nothing of the settings read
    }
}

void PremiTasto(QWidget* w, Qt::Key tasto) {
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, "a");
    QApplication::sendEvent(w, &premuto);
}

// Counts the paints of the main window's picture and notes, each time the
// splash comes on screen, how many there had been.
class OsservaPresentazione : public QObject {
public:
    explicit OsservaPresentazione(QObject* immagine) : immagine_(immagine) { qApp->installEventFilter(this); }
    ~OsservaPresentazione() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == immagine_ && evento->type() == QEvent::Paint)
            ++dipinti_;
        if (evento->type() == QEvent::Show && oggetto->inherits("velto::frmGEN_Presentazione"))
            dipintiAllaPresentazione.push_back(dipinti_);
        return false;
    }

    std::vector<int> dipintiAllaPresentazione;

private:
    QObject* immagine_;
    int dipinti_ = 0;
};

// Shown, the main window draws its first frame before anything else: the
// splash comes after it, over a window already on screen, and once only.
TEST(Avvio, PresentazioneDopoIlPrimoQuadro) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    ScriviByte("EDITOR.PER", "\"/bin/sh\",\"/bin/cat\",\"\"\r\n");  // both programs exist
    velto::frmGEN_Main finestra;
    ASSERT_TRUE(finestra.Carica());
    OsservaPresentazione osserva(Figlio<QWidget>(finestra, "Image1"));
    velto::test::AlProssimoModale([](QWidget* splash) { PremiTasto(splash, Qt::Key_A); });
    finestra.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !osserva.dipintiAllaPresentazione.empty() && !QApplication::activeModalWidget(); }));
    finestra.repaint();
    QTest::qWait(50);
    ASSERT_EQ(osserva.dipintiAllaPresentazione.size(), 1u);
    EXPECT_GE(osserva.dipintiAllaPresentazione[0], 1);
}

TEST(Avvio, PrimaAttivazionePresentazionePoiPercorsiFinoAProgrammiEsistenti) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    ScriviByte("EDITOR.PER", "\"/non/esiste/wordpad.exe\",\"/non/esiste/notepad.exe\",\"\"\r\n");
    velto::frmGEN_Main finestra;
    ASSERT_TRUE(finestra.Carica());

    std::vector<std::string> visti;
    // 1. The splash: a click leaves it, a key closes it.
    velto::test::AlProssimoModale([&](QWidget* splash) {
        visti.push_back(splash->metaObject()->className());
        QMouseEvent clic(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(splash, &clic);
        EXPECT_TRUE(splash->isVisible());
        PremiTasto(splash, Qt::Key_A);
        // 2. The paths window, closed from its close box: it comes back.
        velto::test::AlProssimoModale(
            [&](QWidget* percorsi) {
                visti.push_back(percorsi->metaObject()->className());
                EXPECT_EQ(Figlio<QLabel>(percorsi, "Label3")->text(),
                          "I PROGRAMMI NON SONO RINTRACCIABILI NELLE POSIZIONI INDICATE\n"
                          "DARE I NOMI ED I PERCORSI ESATTI\n\noppure premi per ognuno CERCA...");
                percorsi->close();
                // 3. Again: two existing programs and O.K. end the loop.
                velto::test::AlProssimoModale([&](QWidget* ancora) {
                    visti.push_back(ancora->metaObject()->className());
                    Figlio<velto::Linefield>(ancora, "linefield1")->setTesto("/bin/sh");
                    Figlio<velto::Linefield>(ancora, "linefield2")->setTesto("/bin/cat");
                    Figlio<QPushButton>(ancora, "cmdOK")->click();
                });
            },
            splash);
    });
    finestra.PrimaAttivazione();

    EXPECT_EQ(visti, (std::vector<std::string>{"velto::frmGEN_Presentazione", "velto::frmPER_Editor",
                                               "velto::frmPER_Editor"}));
    EXPECT_EQ(LeggiByte("EDITOR.PER"), "\"/bin/sh\",\"/bin/cat\",\"\"\r\n");
    EXPECT_EQ(Gen.PercorsoWordProcessor, "/bin/sh");

    // Later activations show nothing.
    static bool mostrato = false;
    velto::test::AlProssimoModale(
        [](QWidget* w) {
            mostrato = true;
            w->close();
        },
        nullptr, 20);
    finestra.PrimaAttivazione();
    EXPECT_FALSE(mostrato);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
