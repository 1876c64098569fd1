// The notes window over MEMO.RTF: the user's text saved on closing, however
// the window is closed, and shown again at the next opening; a memo not
// there yet is said beside the text, never in it, and is not created unless
// something is typed.
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "frmGEN_VisualizzaRTF.h"
#include "modale.h"
#include "registro_messaggi.h"
#include "rtf.h"
#include "velto_gen.h"

namespace {

using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// How the user leaves the notes window.
enum class Uscita { CasellaDiChiusura, Esc, Chiudi };

const char* Nome(Uscita uscita) {
    return uscita == Uscita::Esc ? "Esc" : uscita == Uscita::Chiudi ? "Chiudi" : "casella di chiusura";
}

// Opens "MEMO" from the menu, lets `f` work on the box, then the user leaves
// the window: its close box, Esc typed in the box, or a click on "Chiudi".
void ApriMemo(velto::frmGEN_Main& principale, std::function<void(QPlainTextEdit*)> f,
              Uscita uscita = Uscita::CasellaDiChiusura) {
    velto::test::AlProssimoModale([f, uscita](QWidget* finestra) {
        EXPECT_EQ(finestra->windowTitle(), "MEMO");
        velto::test::AttendiAttiva(*finestra);
        auto* box = Figlio<QPlainTextEdit>(finestra, "RichTextBox1");
        f(box);
        if (uscita == Uscita::Esc) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (uscita == Uscita::Chiudi) {
            auto* chiudi = Figlio<QPushButton>(finestra, "cmdChiudi");
            EXPECT_TRUE(chiudi->isVisible());
            EXPECT_EQ(chiudi->text(), "&Chiudi");
            QTest::mouseClick(chiudi, Qt::LeftButton);
        } else {
            finestra->close();
        }
        EXPECT_FALSE(finestra->isVisible());
        if (finestra->isVisible())
            finestra->close();
    });
    Figlio<QAction>(principale, "INFORMA_Note")->trigger();
}

const std::string kInizio =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs17 ";

// No MEMO.RTF: the box is empty and says so in its placeholder; left
// without typing, whichever way, no memo is written.
TEST(Note, MemoMancanteNonCreatoSenzaTesto) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main principale;
    for (const Uscita uscita : {Uscita::CasellaDiChiusura, Uscita::Esc, Uscita::Chiudi}) {
        SCOPED_TRACE(Nome(uscita));
        ApriMemo(
            principale,
            [](QPlainTextEdit* box) {
                EXPECT_EQ(box->toPlainText(), "");
                EXPECT_EQ(box->placeholderText(), "NON ESISTE UN FILE MEMO :\n\nLO SI PUÒ CREARE ADESSO");
            },
            uscita);
        EXPECT_FALSE(std::filesystem::exists("MEMO.RTF"));
    }
    EXPECT_TRUE(registro.messaggi.empty());
}

// Typed with no memo yet, then left whichever way: the memo holds only what
// was typed, and the next opening shows it, with no placeholder.
TEST(Note, TestoScrittoSalvatoAdOgniUscita) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main principale;
    for (const Uscita uscita : {Uscita::CasellaDiChiusura, Uscita::Esc, Uscita::Chiudi}) {
        SCOPED_TRACE(Nome(uscita));
        std::filesystem::remove("MEMO.RTF");
        ApriMemo(
            principale,
            [](QPlainTextEdit* box) {
                box->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(box, "Parcella Rossi");
                QTest::keyClick(box, Qt::Key_Return);
                QTest::keyClicks(box, "sollecitare");
            },
            uscita);
        EXPECT_EQ(LeggiByte("MEMO.RTF"), kInizio + "Parcella Rossi\\par\r\nsollecitare\\par\r\n}\r\n");
    }
    ApriMemo(principale, [](QPlainTextEdit* box) {
        EXPECT_EQ(box->toPlainText(), "Parcella Rossi\nsollecitare");
        EXPECT_EQ(box->placeholderText(), "");
    });
    EXPECT_TRUE(registro.messaggi.empty());
}

// The memo keeps the Euro sign, accented letters, tabs and empty lines, and
// an existing memo opens with its text; what is added to it is saved with it.
TEST(Note, MemoEsistenteApreConIlSuoTesto) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main principale;
    const QString scritto = "Parcella Rossi: € 1.250,00\n\n\tsollecitare entro venerdì\nultima riga";
    ApriMemo(
        principale, [&](QPlainTextEdit* box) { box->setPlainText(scritto); }, Uscita::Esc);
    EXPECT_EQ(LeggiByte("MEMO.RTF"), kInizio +
                                         "Parcella Rossi: \\'80 1.250,00\\par\r\n\\par\r\n\\tab sollecitare entro "
                                         "venerd\\'ec\\par\r\nultima riga\\par\r\n}\r\n");
    ApriMemo(
        principale,
        [&](QPlainTextEdit* box) {
            EXPECT_EQ(box->toPlainText(), scritto);
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, "!");
        },
        Uscita::Chiudi);
    ApriMemo(principale, [&](QPlainTextEdit* box) { EXPECT_EQ(box->toPlainText(), scritto + "!"); });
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

const QString kAvvisoFormattato =
    "QUESTO MEMO È FORMATTATO (CARATTERI, GRASSETTO, TABELLE...): QUI SI PUÒ SOLO LEGGERE, PERCHÉ SALVANDOLO DA "
    "QUESTA FINESTRA LA FORMATTAZIONE ANDREBBE PERSA. SI MODIFICA CON \"Edita MEMO\" DEL MENU PERSONALIZZAZIONE.";
const QString kTastoRifiutato =
    "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL MEMO È FORMATTATO: SI MODIFICA CON \"Edita MEMO\" DEL MENU "
    "PERSONALIZZAZIONE.";

// The notice over the box, as the user sees it (hidden: none).
QString Avviso(QPlainTextEdit* box) {
    const auto* avviso = Figlio<QLabel>(box->window(), "lblFormattato");
    return avviso->isVisible() ? avviso->text() : QString();
}

// A memo formatted in the word processor (a font, bold, a table): the
// window shows its text with the notice, on the window's colour; every key
// that would change it, typed for real, gives the message and changes
// nothing, while moving, selecting and copying still work; left whichever
// way, the file stays byte for byte.
TEST(Note, MemoFormattatoSiLeggeSoltanto) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    const std::string formattato =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}\r\n"
        "\\pard\\f0\\fs24 Parcella \\b Rossi\\b0  da sollecitare\\par\r\n"
        "\\trowd\\cellx2000\\cellx4000\\pard\\intbl\\f1 Acconto\\cell 1.000\\cell\\row\r\n"
        "\\pard\\par\r\n}\r\n";
    ScriviByte("MEMO.RTF", formattato);
    const QString letto = "Parcella Rossi da sollecitare\nAcconto\t1.000\t\n";
    // Keys that would write: characters, line end, deletions, paste, cut.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> scriventi[] = {
        {Qt::Key_O, Qt::NoModifier},      {Qt::Key_K, Qt::ShiftModifier},      {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
    };
    const std::size_t n = std::size(scriventi);
    velto::frmGEN_Main principale;
    for (const Uscita uscita : {Uscita::CasellaDiChiusura, Uscita::Esc, Uscita::Chiudi}) {
        SCOPED_TRACE(Nome(uscita));
        registro.messaggi.clear();
        ApriMemo(
            principale,
            [&](QPlainTextEdit* box) {
                EXPECT_EQ(box->toPlainText(), letto);
                EXPECT_EQ(Avviso(box), kAvvisoFormattato);
                EXPECT_TRUE(box->isReadOnly());
                EXPECT_EQ(box->palette().color(QPalette::Base), box->window()->palette().color(QPalette::Window));
                box->setFocus(Qt::TabFocusReason);
                box->moveCursor(QTextCursor::End);
                for (std::size_t i = 0; i < n; ++i) {
                    QTest::keyClick(box, scriventi[i].first, scriventi[i].second);
                    EXPECT_EQ(registro.messaggi.size(), i + 1)
                        << QKeySequence(scriventi[i].first).toString().toStdString();
                }
                EXPECT_EQ(box->toPlainText(), letto);
                // Reading keys: no message.
                QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
                EXPECT_EQ(box->textCursor().selectedText(), "P");
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                EXPECT_EQ(registro.messaggi.size(), n);
            },
            uscita);
        ASSERT_EQ(registro.messaggi.size(), n);
        for (const auto& messaggio : registro.messaggi) {
            EXPECT_EQ(messaggio.testo, kTastoRifiutato);
            EXPECT_EQ(messaggio.icona, velto::Icona::Informazione);
        }
        EXPECT_EQ(LeggiByte("MEMO.RTF"), formattato);
    }
}

// A plain memo, as the window writes it, a text file, an empty file and no
// file at all: no notice, typing goes into the box and is saved.
TEST(Note, MemoSempliceSiScrive) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    struct Caso {
        const char* nome;
        std::optional<std::string> byte;  // none: no file
        QString letto;
    };
    const Caso casi[] = {
        {"scritto dalla finestra", kInizio + "appunti\\par\r\n}\r\n", "appunti"},
        {"creato da Edita MEMO", kInizio + "\\par\r\n}\r\n", ""},
        {"testo semplice", "appunti\r\n", "appunti\n"},
        {"file vuoto", "", ""},
        {"nessun file", std::nullopt, ""},
    };
    velto::frmGEN_Main principale;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::filesystem::remove("MEMO.RTF");
        if (caso.byte)
            ScriviByte("MEMO.RTF", *caso.byte);
        ApriMemo(principale, [&](QPlainTextEdit* box) {
            EXPECT_EQ(box->toPlainText(), caso.letto);
            EXPECT_EQ(Avviso(box), "");
            EXPECT_FALSE(box->isReadOnly());
            EXPECT_NE(box->palette().color(QPalette::Base), box->window()->palette().color(QPalette::Window));
            box->setFocus(Qt::TabFocusReason);
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, "!");
        });
        EXPECT_EQ(LeggiByte("MEMO.RTF"), velto::TestoInRtf((caso.letto + "!").toStdString()));
    }
    EXPECT_TRUE(registro.messaggi.empty());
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
