// Header dialog: texts loaded from the header file, confirmed, saved; the
// close box and Esc off the boxes end the entry and leave the file as it
// was; Esc typed in a box loses nothing.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "cp1252.h"
#include "figlio.h"
#include "file_dati.h"
#include "file_rovinato.h"
#include "finestra.h"
#include "frmGEN_Intestazione.h"
#include "modale.h"
#include "registro_messaggi.h"
#include "testi_ambigui.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using velto::frmGEN_Intestazione;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

QString Testo(QWidget& finestra, const char* casella) {
    return Figlio<QPlainTextEdit>(finestra, casella)->toPlainText();
}

TEST(frmGEN_Intestazione, PrimaVoltaCaselleVuoteOKSalvaQuattroTesti) {
    velto::test::CartellaTemporanea cartella;
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_PDL.DAP");
    CatenaDialoghi catena;
    catena
        .Premi("frmGEN_Intestazione",
               {{"txtCommittente", "Comune di Roma, Ufficio \"Tecnico\""},
                {"txtIncarico", "Scuola è nuova"},
                {"txtNote", "riga uno\nriga due"}},
               "Command1")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(finestra.windowTitle(), "INTESTAZIONE PARCELLA");
            for (const char* casella : {"txtCommittente", "txtIncarico", "txtDocumenti", "txtNote"})
                EXPECT_EQ(Testo(finestra, casella), "") << casella;
        })
        .Messaggio("CARATTERE \" NON AMMESSO !")  // one for each quote typed
        .Messaggio("CARATTERE \" NON AMMESSO !");
    catena.Esegui([&] { intestazione.Mostra(); });
    ASSERT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(intestazione.TipodiUscita(), -1);
    EXPECT_FALSE(intestazione.Caricata());  // O.K. unloads it

    // The double quote never got into the box; the line break stays inside.
    const std::array<QString, 4> attese = {"Comune di Roma, Ufficio Tecnico", "Scuola è nuova", "",
                                           "riga uno\nriga due"};
    EXPECT_EQ(intestazione.Intestazione(), attese);
    EXPECT_EQ(LeggiByte("INT_PDL.DAP"),
              "\"Comune di Roma, Ufficio Tecnico\"\r\n\"Scuola \xE8 nuova\"\r\n\"\"\r\n\"riga uno\r\nriga due\"\r\n");
}

TEST(frmGEN_Intestazione, CaricaIQuattroTestiAncheSuUnaRigaEARiaperturaRilegge) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("INT_PDL_E.DAP", "\"Ditta Rossi\",\"Capannone, lotto 2\",\"Delibera 12\",\"prima\r\nseconda\"\r\n");
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_PDL_E.DAP");
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtDocumenti", "Contratto 7"}}, "Command1")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(Testo(finestra, "txtCommittente"), "Ditta Rossi");
            EXPECT_EQ(Testo(finestra, "txtIncarico"), "Capannone, lotto 2");
            EXPECT_EQ(Testo(finestra, "txtDocumenti"), "Delibera 12");
            EXPECT_EQ(Testo(finestra, "txtNote"), "prima\nseconda");
        })
        // Opened again, it loads from the file, not from what the last O.K. kept.
        .Chiudi("frmGEN_Intestazione")
        .Controlla([](QWidget& finestra) { EXPECT_EQ(Testo(finestra, "txtDocumenti"), "Delibera 13"); });
    catena.Esegui([&] {
        intestazione.Mostra();
        EXPECT_EQ(intestazione.Intestazione()[2], "Contratto 7");
        EXPECT_EQ(LeggiByte("INT_PDL_E.DAP"),
                  "\"Ditta Rossi\"\r\n\"Capannone, lotto 2\"\r\n\"Contratto 7\"\r\n\"prima\r\nseconda\"\r\n");
        ScriviByte("INT_PDL_E.DAP", "\"Ditta Rossi\",\"\",\"Delibera 13\",\"\"\r\n");
        intestazione.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

TEST(frmGEN_Intestazione, ChiusuraOEscFinisconoLInserimentoSenzaToccareIlFile) {
    velto::test::CartellaTemporanea cartella;
    const std::string byte = "\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n";
    ScriviByte("INT_GEO.DAP", byte);
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_GEO.DAP");
    CatenaDialoghi catena;
    catena.Chiudi("frmGEN_Intestazione", {{"txtCommittente", "cambiato"}})
        .Esc("frmGEN_Intestazione", {{"txtNote", "cambiato"}});
    catena.Esegui([&] {
        intestazione.Mostra();
        EXPECT_EQ(intestazione.TipodiUscita(), 0);
        intestazione.Mostra();
        EXPECT_EQ(intestazione.TipodiUscita(), 0);
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(LeggiByte("INT_GEO.DAP"), byte);
}

// Esc typed in a box is a key of the box: " - nota" typed at the end of
// COMMITTENTE, then Esc, leaves the window open with the text, and O.K.
// saves it.
TEST(frmGEN_Intestazione, EscNellaCasellaNonChiudeNePerdeIlTesto) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_PDL.DAP");
    velto::test::AlProssimoModale([&](QWidget* finestra) {
        velto::test::AttendiAttiva(*finestra);
        auto* committente = Figlio<QPlainTextEdit>(finestra, "txtCommittente");
        committente->setFocus(Qt::TabFocusReason);
        committente->moveCursor(QTextCursor::End);
        QTest::keyClicks(committente, " - nota");
        QTest::keyClick(committente, Qt::Key_Escape);
        EXPECT_TRUE(finestra->isVisible());
        EXPECT_TRUE(committente->hasFocus());
        EXPECT_EQ(committente->toPlainText(), "Comune di Roma - nota");
        Figlio<QPushButton>(finestra, "Command1")->click();
    });
    intestazione.Mostra();
    EXPECT_EQ(intestazione.TipodiUscita(), -1);
    EXPECT_EQ(LeggiByte("INT_PDL.DAP"), "\"Comune di Roma - nota\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
}

// O.K. on a header that cannot be saved says so and keeps the window open
// with what was typed; closed then, the entry ends with nothing written.
TEST(frmGEN_Intestazione, NonSalvabileAvvisaERestaAperta) {
    velto::test::CartellaTemporanea cartella;
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("manca/INT_PDL.DAP");  // a folder that is not there
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune"}}, "Command1")
        .Messaggio("INT_PDL.DAP")
        .Chiudi("frmGEN_Intestazione")
        .Controlla([](QWidget& finestra) { EXPECT_EQ(Testo(finestra, "txtCommittente"), "Comune"); });
    catena.Esegui([&] { intestazione.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(intestazione.TipodiUscita(), 0);
    EXPECT_FALSE(std::filesystem::exists("manca"));
}

// A header file that does not read: the message names it and where it will
// be kept, then the window opens with what could be read. Closed, it leaves
// the file as it is; confirmed, it keeps the damaged file beside and saves
// the texts as they are now. A file damaged again is kept under the next
// name.
TEST(frmGEN_Intestazione, FileDanneggiatoSiRiscriveERestaAccanto) {
    velto::test::CartellaTemporanea cartella;
    const std::string rotto = "\"solo\",\"due\"\r\n";
    const std::string rottoAncora = "\"Comune\r\n";
    ScriviByte("INT_INC.DAP", rotto);
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_INC.DAP");
    const QString cartellaTesto = QString::fromStdString(cartella.percorso().string());
    CatenaDialoghi catena;
    catena.Messaggio("CONSERVATO COME\n\nINT_INC.DAP.danneggiato\n\nNELLA CARTELLA\n\n" + cartellaTesto)
        .Chiudi("frmGEN_Intestazione", {{"txtNote", "non confermata"}})
        .Messaggio("INT_INC.DAP.danneggiato\n")
        .Premi("frmGEN_Intestazione", {{"txtNote", "nota"}}, "Command1")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(Testo(finestra, "txtCommittente"), "solo");
            EXPECT_EQ(Testo(finestra, "txtIncarico"), "due");
            EXPECT_EQ(Testo(finestra, "txtDocumenti"), "");
        })
        .Messaggio("CONSERVATO COME\n\nINT_INC.DAP.danneggiato.2\n")
        .Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Bari"}}, "Command1")
        .Controlla([](QWidget& finestra) { EXPECT_EQ(Testo(finestra, "txtCommittente"), ""); });
    catena.Esegui([&] {
        intestazione.Mostra();
        EXPECT_EQ(intestazione.TipodiUscita(), 0);
        EXPECT_EQ(LeggiByte("INT_INC.DAP"), rotto);
        EXPECT_FALSE(std::filesystem::exists("INT_INC.DAP.danneggiato"));
        intestazione.Mostra();
        EXPECT_EQ(intestazione.TipodiUscita(), -1);
        EXPECT_EQ(LeggiByte("INT_INC.DAP"), "\"solo\"\r\n\"due\"\r\n\"\"\r\n\"nota\"\r\n");
        ScriviByte("INT_INC.DAP", rottoAncora);
        intestazione.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    for (const auto& messaggio : catena.Messaggi()) {
        EXPECT_TRUE(messaggio.testo.startsWith("IL FILE INT_INC.DAP NON ")) << messaggio.testo.toStdString();
        EXPECT_EQ(messaggio.titolo, "  ATTENZIONE !! ");
        EXPECT_EQ(messaggio.icona, velto::Icona::Esclamativa);
    }
    EXPECT_EQ(LeggiByte("INT_INC.DAP.danneggiato"), rotto);
    EXPECT_EQ(LeggiByte("INT_INC.DAP.danneggiato.2"), rottoAncora);
    EXPECT_EQ(LeggiByte("INT_INC.DAP"), "\"Comune di Bari\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
}

// A damaged header file shows in its boxes only the texts they would take
// typed: a text holding a control character other than the line break
// leaves its box empty, and the file's one message names the first such
// item when the file reads otherwise. O.K. saves what the window shows and
// keeps the damaged file beside. The same for 300 random bytes, whose first
// item alone reads cleanly.
TEST(frmGEN_Intestazione, FileRovinatoMostraSoloITestiPuliti) {
    velto::test::CartellaTemporanea cartella;
    std::array<std::string, 4> casuali;
    const std::string rovinato = velto::test::ByteCasuali(300, 36);
    ScriviByte("INT_STC.DAP", rovinato);
    try {
        velto::LetturaDati lettura("INT_STC.DAP", velto::Origine::Programma);
        for (std::string& testo : casuali) testo = lettura.testo();
    } catch (const velto::ErroreFile&) {
    }
    ASSERT_FALSE(casuali[0].empty());
    ASSERT_TRUE(velto::test::PresoDallaCasella(QString::fromStdString(casuali[0]), -1, true));
    ASSERT_FALSE(velto::test::PresoDallaCasella(QString::fromStdString(casuali[1]), -1, true));
    struct Caso {
        const char* nome;
        std::string byte;
        QString motivo;
        std::array<QString, 4> caselle;
    };
    const Caso casi[] = {
        {"control characters",
         "\"Comune\x02\",\"Scuola\",\"Delibera\r\n12\tbis\",\"nota\x1B\"\r\n",
         "IL DATO N. 1 CONTIENE UN CARATTERE DI CONTROLLO (CODICE 2), CHE LA SUA CASELLA NON ACCETTA",
         {"", "Scuola", "Delibera\n12\tbis", ""}},
        {"cut in the middle of the subject",
         "\"Comune di Bari\",\"Scuo",
         "IL DATO N. 2 (RIGA 1) NON HA LE VIRGOLETTE DI CHIUSURA",
         {"Comune di Bari", "", "", ""}},
        {"300 random bytes",
         rovinato,
         "IL FILE FINISCE PRIMA DEL DATO N. 3",
         {QString::fromStdString(casuali[0]), "", "", ""}},
    };
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_STC.DAP");
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::filesystem::remove("INT_STC.DAP.danneggiato");
        ScriviByte("INT_STC.DAP", caso.byte);
        CatenaDialoghi catena;
        catena.Messaggio("IL FILE INT_STC.DAP NON È LEGGIBILE:\n\n" + caso.motivo)
            .Premi("frmGEN_Intestazione", {}, "Command1")
            .Controlla([&](QWidget& finestra) {
                const char* nomi[] = {"txtCommittente", "txtIncarico", "txtDocumenti", "txtNote"};
                for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(Testo(finestra, nomi[k]), caso.caselle[k]) << nomi[k];
            });
        catena.Esegui([&] { intestazione.Mostra(); });
        ASSERT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(catena.Messaggi().size(), 1u);
        EXPECT_EQ(intestazione.Intestazione(), caso.caselle);
        EXPECT_EQ(LeggiByte("INT_STC.DAP.danneggiato"), caso.byte);
        std::string salvato;
        for (const QString& testo : caso.caselle)
            salvato += "\"" + velto::Utf8InCp1252(QString(testo).replace("\n", "\r\n").toStdString()) + "\"\r\n";
        EXPECT_EQ(LeggiByte("INT_STC.DAP"), salvato);
    }
}

TEST(frmGEN_Intestazione, LeVirgoletteIncollateSonoRifiutate) {
    velto::test::CartellaTemporanea cartella;
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_PDL.DAP");
    intestazione.Carica();
    auto* note = Figlio<QPlainTextEdit>(intestazione, "txtNote");
    QApplication::clipboard()->setText("detto \"cosi\"");
    std::vector<velto::MessaggioMostrato> messaggi;
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& messaggio) {
        messaggi.push_back(messaggio);
        return velto::Risposta::OK;
    });
    note->paste();
    velto::ImpostaRisponditore({});
    EXPECT_EQ(note->toPlainText(), "detto cosi");
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].testo, "CARATTERE \" NON AMMESSO !");
    EXPECT_EQ(messaggi[0].titolo, " VALORE NON ACCETTABILE ");
    EXPECT_EQ(messaggi[0].icona, velto::Icona::Critica);
}

// A text pasted from a word processor keeps its lines, whatever character
// ends them, and loses any other control character without a word: saved,
// the header reads back as it was shown, never as a damaged file.
TEST(frmGEN_Intestazione, IncollatoDaUnDocumentoSiRilegge) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_PDL.DAP");
    const QString incollato = QString("riga 1\vriga 2") + QChar(1) + "\r\nriga 3\tcolonna\fpagina" +
                              QChar(QChar::ParagraphSeparator) + "fine\rultima";
    const QString mostrato = "riga 1\nriga 2\nriga 3\tcolonna\npagina\nfine\nultima";
    velto::test::AlProssimoModale([&](QWidget* finestra) {
        velto::test::AttendiAttiva(*finestra);
        auto* note = Figlio<QPlainTextEdit>(finestra, "txtNote");
        QApplication::clipboard()->setText(incollato);
        note->setFocus();
        QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(note->toPlainText(), mostrato);
        QTest::mouseClick(Figlio<QPushButton>(finestra, "Command1"), Qt::LeftButton);
    });
    intestazione.Mostra();
    ASSERT_EQ(intestazione.TipodiUscita(), -1);
    intestazione.Carica();
    EXPECT_EQ(Figlio<QPlainTextEdit>(intestazione, "txtNote")->toPlainText(), mostrato);
    intestazione.Scarica();
    EXPECT_TRUE(registro.messaggi.empty());
}

// A keyboard with dead keys, or any input method, hands the box its text as a
// committed string, not as a key press.
TEST(frmGEN_Intestazione, LeVirgoletteDaUnMetodoDiInputSonoRifiutate) {
    velto::test::CartellaTemporanea cartella;
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_PDL.DAP");
    intestazione.Carica();
    auto* committente = Figlio<QPlainTextEdit>(intestazione, "txtCommittente");
    std::vector<velto::MessaggioMostrato> messaggi;
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& messaggio) {
        messaggi.push_back(messaggio);
        return velto::Risposta::OK;
    });
    QInputMethodEvent composto;
    composto.setCommitString("Ditta \"Alfa\"");
    QApplication::sendEvent(committente, &composto);
    velto::ImpostaRisponditore({});
    EXPECT_EQ(committente->toPlainText(), "Ditta Alfa");
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].testo, "CARATTERE \" NON AMMESSO !");
    intestazione.Scarica();
}

// What Windows-1252 lacks would reach the file as "?": refused like the
// double quote, typed, pasted or composed, naming the character.
TEST(frmGEN_Intestazione, CaratteriCheIlFileNonTieneSonoRifiutati) {
    velto::test::CartellaTemporanea cartella;
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_PDL.DAP");
    intestazione.MostraNonModale();
    velto::test::AttendiAttiva(intestazione);
    auto* committente = intestazione.findChild<QPlainTextEdit*>("txtCommittente");
    velto::test::RegistroMessaggi registro;
    auto& messaggi = registro.messaggi;
    enum class Modo { Digitato, Incollato, Composto };
    struct Caso {
        Modo modo;
        QString testo, risultato, carattere;
    };
    const Caso casi[] = {
        {Modo::Digitato, "Łódź", "ód", "Ł"},  // one message a key: Ł, then ź
        {Modo::Incollato, "Győr €", "Gyr €", "ő"},
        {Modo::Composto, "Wrocław", "Wrocaw", "ł"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo.toStdString());
        committente->clear();
        messaggi.clear();
        if (caso.modo == Modo::Digitato) {
            for (const QChar c : caso.testo)  // as the keyboard sends it: QTest types only ASCII
                QTest::sendKeyEvent(QTest::Click, committente, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        } else if (caso.modo == Modo::Incollato) {
            QApplication::clipboard()->setText(caso.testo);
            committente->paste();
        } else {
            QInputMethodEvent composto;
            composto.setCommitString(caso.testo);
            QApplication::sendEvent(committente, &composto);
        }
        EXPECT_EQ(committente->toPlainText(), caso.risultato);
        ASSERT_FALSE(messaggi.empty());
        EXPECT_EQ(messaggi[0].testo, "CARATTERE " + caso.carattere + " NON AMMESSO !");
        EXPECT_EQ(messaggi[0].titolo, " VALORE NON ACCETTABILE ");
    }
    intestazione.Scarica();
}

// Enter on the focused O.K. presses it, as Space does: the header is saved.
TEST(frmGEN_Intestazione, InvioSullOKLoPreme) {
    velto::test::CartellaTemporanea cartella;
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_GEO.DAP");
    velto::test::AlProssimoModale([](QWidget* finestra) {
        velto::test::AttendiAttiva(*finestra);
        velto::test::InvioSulPulsante(*Figlio<QPushButton>(finestra, "Command1"));
    });
    intestazione.Mostra();
    EXPECT_EQ(intestazione.TipodiUscita(), -1);
    EXPECT_EQ(LeggiByte("INT_GEO.DAP"), "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
}

// A header whose Windows-1252 bytes look like UTF-8 opens with the texts it
// was saved with, and O.K. saves it again byte for byte.
TEST(frmGEN_Intestazione, TestiRilettiComeScritti) {
    velto::test::CartellaTemporanea cartella;
    auto& intestazione = velto::Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione("INT_AGP_E.DAP");
    for (const std::string& testo : velto::test::kTestiAmbigui) {
        SCOPED_TRACE(testo);
        velto::ScritturaDati scrittura("INT_AGP_E.DAP");
        for (const std::string& voce : {testo, std::string("Scuola"), std::string(), std::string()})
            scrittura.record({voce});
        scrittura.salva();
        const std::string salvato = LeggiByte("INT_AGP_E.DAP");
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Intestazione", {}, "Command1").Controlla([&](QWidget& finestra) {
            EXPECT_EQ(Testo(finestra, "txtCommittente"), QString::fromStdString(testo));
            EXPECT_EQ(Testo(finestra, "txtIncarico"), "Scuola");
        });
        catena.Esegui([&] { intestazione.Mostra(); });
        ASSERT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(LeggiByte("INT_AGP_E.DAP"), salvato);
    }
}

}  // namespace
