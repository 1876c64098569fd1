// The notes window over MEMO.RTF: created when missing, the user's text
// saved on closing and shown again at the next opening.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "frmGEN_VisualizzaRTF.h"
#include "modale.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

namespace {

using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// Opens "MEMO" from the menu, lets `f` work on the box, then the user
// closes the window from its close box. With `esc`, Esc typed in the box
// first: a key of the box, which neither closes the window nor touches the
// text.
void ApriMemo(velto::frmGEN_Main& principale, std::function<void(QPlainTextEdit*)> f, bool esc = false) {
    velto::test::AlProssimoModale([f, esc](QWidget* finestra) {
        EXPECT_EQ(finestra->windowTitle(), "MEMO");
        auto* box = Figlio<QPlainTextEdit>(finestra);
        f(box);
        if (esc) {
            const QString prima = box->toPlainText();
            box->setFocus(Qt::TabFocusReason);
            QKeyEvent tasto(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &tasto);
            EXPECT_TRUE(finestra->isVisible());
            EXPECT_EQ(box->toPlainText(), prima);
        }
        finestra->close();
    });
    Figlio<QAction>(principale, "INFORMA_Note")->trigger();
}

const std::string kInizio =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs17 ";

TEST(Note, MemoCreatoAllaChiusuraEPoiRiletto) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main principale;

    // No MEMO.RTF: the box explains, closing creates the file with it.
    ApriMemo(principale, [](QPlainTextEdit* box) {
        EXPECT_EQ(box->toPlainText(), "NON ESISTE UN FILE MEMO :\n\nLO SI PUÒ CREARE ADESSO");
    });
    EXPECT_EQ(LeggiByte("MEMO.RTF"),
              kInizio + "NON ESISTE UN FILE MEMO :\\par\r\n\\par\r\nLO SI PU\\'d2 CREARE ADESSO\\par\r\n}\r\n");

    // The user writes, types Esc, closes; the next opening shows the text.
    const QString scritto = "Parcella Rossi: € 1.250,00\n\n\tsollecitare entro venerdì\nultima riga";
    ApriMemo(
        principale, [&](QPlainTextEdit* box) { box->setPlainText(scritto); }, true);
    ApriMemo(principale, [&](QPlainTextEdit* box) { EXPECT_EQ(box->toPlainText(), scritto); });
    EXPECT_EQ(LeggiByte("MEMO.RTF"), kInizio +
                                         "Parcella Rossi: \\'80 1.250,00\\par\r\n\\par\r\n\\tab sollecitare entro "
                                         "venerd\\'ec\\par\r\nultima riga\\par\r\n}\r\n");
    EXPECT_TRUE(registro.messaggi.empty());
}

TEST(Note, UnFileNonToccatoNonVieneRiscritto) {
    // Formatting the box cannot show stays in a file the user did not change.
    velto::test::CartellaTemporanea cartella;
    const std::string wordpad = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b Grassetto\\b0  e normale\\par\r\n}";
    ScriviByte("MEMO.RTF", wordpad);
    velto::frmGEN_Main principale;
    ApriMemo(principale, [](QPlainTextEdit* box) { EXPECT_EQ(box->toPlainText(), "Grassetto e normale"); });
    EXPECT_EQ(LeggiByte("MEMO.RTF"), wordpad);
}

// "Edita MEMO" with no memo yet: the word processor is started on an empty
// rich-text memo created just before, never on a file that is not there.
TEST(Note, EditaMemoCreaIlMemoMancantePrimaDiAprirlo) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::Gen.PercorsoWordProcessor = "/usr/bin/wp";
    std::string alLAvvio = "(non avviato)";
    velto::ImpostaAvviatore([&](const QString& programma, const QStringList& argomenti) {
        EXPECT_EQ(programma, "/usr/bin/wp");
        EXPECT_EQ(argomenti, QStringList{"MEMO.RTF"});
        alLAvvio = LeggiByte("MEMO.RTF");
        return true;
    });
    velto::frmGEN_Main principale;
    Figlio<QAction>(principale, "PERS_EDITMEMO")->trigger();
    EXPECT_EQ(alLAvvio, kInizio + "\\par\r\n}\r\n");
    EXPECT_TRUE(registro.messaggi.empty());

    // A memo already there is opened as it is.
    const std::string scritto = kInizio + "appunti\\par\r\n}\r\n";
    ScriviByte("MEMO.RTF", scritto);
    Figlio<QAction>(principale, "PERS_EDITMEMO")->trigger();
    EXPECT_EQ(alLAvvio, scritto);
    EXPECT_TRUE(registro.messaggi.empty());
}

// The memo cannot be created (its folder is gone): the user is told which
// file could not be written, and no program is started on it.
TEST(Note, EditaMemoSenzaCartellaNonAvviaNulla) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    std::filesystem::create_directory("sparita");
    std::filesystem::current_path("sparita");
    std::filesystem::remove(cartella.percorso() / "sparita");
    velto::frmGEN_Main principale;
    Figlio<QAction>(principale, "PERS_EDITMEMO")->trigger();
    EXPECT_TRUE(registro.avvii.empty());
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_TRUE(registro.messaggi[0].testo.contains("MEMO.RTF")) << registro.messaggi[0].testo.toStdString();
}

// A word processor that cannot be started: the message points to the memo
// just created, which is there to be opened by hand.
TEST(Note, EditaMemoConProgrammaMancanteIndicaIlMemo) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::Gen.PercorsoWordProcessor = "/usr/bin/wp";
    velto::ImpostaAvviatore([](const QString&, const QStringList&) { return false; });
    velto::frmGEN_Main principale;
    Figlio<QAction>(principale, "PERS_EDITMEMO")->trigger();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_EQ(registro.messaggi[0].testo,
              "NON È STATO POSSIBILE AVVIARE IL PROGRAMMA\n\n/usr/bin/wp\n\n"
              "IL FILE MEMO.RTF È SALVATO NELLA CARTELLA\n\n" +
                  QString::fromStdString(cartella.percorso().string()) + "\n\nE PUÒ ESSERE APERTO A MANO");
    EXPECT_TRUE(std::filesystem::exists("MEMO.RTF"));
}

TEST(Note, SalvataggioImpossibileNonPerdeIlTesto) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro(velto::Risposta::No);
    velto::frmGEN_VisualizzaRTF finestra;
    finestra.NomeFile = "sottocartella/MEMO.RTF";  // a folder that does not exist
    velto::test::AlProssimoModale([&](QWidget* w) {
        Figlio<QPlainTextEdit>(w)->setPlainText("da non perdere");
        w->close();
        // Refused to close without saving: still there with the text.
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Figlio<QPlainTextEdit>(w)->toPlainText(), "da non perdere");
        finestra.Scarica();
    });
    finestra.Mostra();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_TRUE(registro.messaggi[0].testo.endsWith("CHIUDERE SENZA SALVARE ?"));
}

}  // namespace
