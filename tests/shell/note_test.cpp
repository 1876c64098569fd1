// The notes window over MEMO.RTF: created when missing, the user's text
// saved on closing and shown again at the next opening.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <filesystem>
#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "frmGEN_VisualizzaRTF.h"
#include "modale.h"
#include "registro_messaggi.h"

namespace {

using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// Opens "MEMO" from the menu, lets `f` work on the box, then the user
// closes the window from its close box (or with Esc).
void ApriMemo(velto::frmGEN_Main& principale, std::function<void(QPlainTextEdit*)> f, bool esc = false) {
    velto::test::AlProssimoModale([f, esc](QWidget* finestra) {
        EXPECT_EQ(finestra->windowTitle(), "MEMO");
        auto* box = Figlio<QPlainTextEdit>(finestra);
        f(box);
        if (esc) {
            QKeyEvent tasto(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &tasto);
        } else {
            finestra->close();
        }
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
        EXPECT_EQ(box->toPlainText(), "NON ESISTE UN FILE MEMO :\n\nLO SI PUÓ CREARE ADESSO");
    });
    EXPECT_EQ(LeggiByte("MEMO.RTF"),
              kInizio + "NON ESISTE UN FILE MEMO :\\par\r\n\\par\r\nLO SI PU\\'d3 CREARE ADESSO\\par\r\n}\r\n");

    // The user writes, closes with Esc; the next opening shows the text.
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
