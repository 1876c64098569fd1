// The covering letter: its data window (LETTERA.DAG) and the menu item that
// writes OUT_LET.DOC and hands it to the word processor.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cartella_temporanea.h"
#include "data_odierna.h"
#include "documento_letto.h"
#include "errore_file.h"
#include "file_rovinato.h"
#include "frmGEN_Lettera.h"
#include "linefield.h"
#include "prova_finestra.h"
#include "registro_messaggi.h"
#include "scrivi_professionista.h"
#include "velto_gen.h"

namespace {

using velto::test::LeggiByte;
using velto::test::LeggiDocumento;
using velto::test::PresoDallaCasella;
using velto::test::ScriviByte;

const QString kFotocopia = "Fotocopia parcella già liquidata";
const QString kDocente = "Autorizzazione all'esercizio della libera professione";
const QString kDipendente = "Autorizzazione all'espletamento dell'atto professionale";

// The letter of a free professional from the reference to the greeting:
// under "NO" with the documents A1 and A2, under "SI" (n. 12 of 3/4/2001)
// with the reference's and C1.
const std::string kStampataNO =
    "La presente parcella non ha riferimento con altra parcella gi\xE0 liquidata.\r\n\r\n"
    "Il sottoscritto dichiara di essere libero professionista.\r\n"
    "Allega i seguenti documenti :\r\n\r\nA1\r\nA2\r\n\r\n";
const std::string kStampataSI =
    "La presente parcella ha riferimento con altra parcella gi\xE0 liquidata\r\n"
    "e precisamente la n. 12 del 3/4/2001.\r\n\r\n"
    "Il sottoscritto dichiara di essere libero professionista.\r\n"
    "Allega i seguenti documenti :\r\n\r\nFotocopia parcella gi\xE0 liquidata\r\nC1\r\n\r\n";

class FinestraLettera : public velto::test::ProvaFinestra<velto::frmGEN_Lettera> {
protected:
    QString Box(const char* nome) { return C<velto::Linefield>(nome)->Testo(); }
    QString Text1() { return C<QPlainTextEdit>("Text1")->toPlainText(); }
    void Riferimento(int indice) {
        auto* cmb = C<QComboBox>("cmbRiferimento");
        cmb->setCurrentIndex(indice);
        emit cmb->activated(indice);  // the user's choice
    }
    bool FrameVisibile() { return Visibile("frmParcellaPrecedente"); }
    // A click on an option's round mark, or near a button's left edge.
    void ClicSu(const char* nome) {
        QWidget* controllo = C(nome);
        QTest::mouseClick(controllo, Qt::LeftButton, {}, QPoint(controllo->height() / 2, controllo->height() / 2));
    }

    // The user chooses the reference with the arrow keys on the list.
    void RiferimentoDaTastiera(const QString& risposta) {
        auto* lista = C<QComboBox>("cmbRiferimento");
        lista->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lista, risposta == "SI" ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(lista->currentText(), risposta);
    }
    // The user opens the reference list with the mouse and clicks an item.
    void RiferimentoColMouse(const QString& risposta) {
        auto* lista = C<QComboBox>("cmbRiferimento");
        QTest::mouseClick(lista, Qt::LeftButton);
        QAbstractItemView* voci = lista->view();
        ASSERT_TRUE(voci->isVisible());
        const QPoint voce = voci->visualRect(lista->model()->index(lista->findText(risposta), 0)).center();
        // The list takes a click only once the mouse has left the point of
        // the click that opened it, wherever the item stands.
        QTest::mouseMove(voci->viewport(), voci->viewport()->rect().bottomRight());
        QTest::mouseMove(voci->viewport(), voce);
        QTest::mouseClick(voci->viewport(), Qt::LeftButton, {}, voce);
        ASSERT_FALSE(voci->isVisible());
        ASSERT_EQ(lista->currentText(), risposta);
    }
    // Lines typed at the end of the attached documents, each on a line of its
    // own, after a click into the box.
    void AggiungiRighe(const QStringList& righe) {
        auto* testo = C<QPlainTextEdit>("Text1");
        QTest::mouseClick(testo->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::keyClick(testo, Qt::Key_End, Qt::ControlModifier);
        for (const QString& riga : righe) {
            if (!testo->toPlainText().isEmpty())
                QTest::keyClick(testo, Qt::Key_Return);
            QTest::keyClicks(testo, riga);
        }
    }
    // The user's documents A1 and A2 under "NO", then "SI" with the earlier
    // statement n. 12 of 3/4/2001 and C1 added to the reference's text.
    void DocumentiSottoNOeSI() {
        AggiungiRighe({"A1", "A2"});
        RiferimentoDaTastiera("SI");
        EXPECT_EQ(Text1(), kFotocopia);
        Digita("lfNumero", "12");
        Digita("lfData", "3/4/2001");
        AggiungiRighe({"C1"});
    }
    // The letter printed from the data saved, from the reference on to the
    // greeting.
    std::string LetteraStampata() {
        velto::ScriviDatiProfessionista({"Rossi Mario", "", "", "", "", "", "", "", "", "", "", "", "", ""});
        ScriviByte("INT_PDL_E.DAP", "\"Comune\",\"Scuola\",\"\",\"\"\r\n");
        velto::StampaLetteraDaMenu();
        const std::string lettera = LeggiDocumento("OUT_LET.DOC");
        const auto inizio = lettera.find("La presente parcella");
        const auto fine = lettera.find(" Distinti saluti.");
        if (inizio == std::string::npos || fine == std::string::npos)
            return lettera;
        return lettera.substr(inizio, fine - inizio);
    }
};

TEST_F(FinestraLettera, PrimaAperturaPredefiniti) {
    Apri([&] {
        EXPECT_EQ(f.windowTitle(), "LETTERA di TRASMISSIONE PARCELLA ALL'ORDINE");
        EXPECT_EQ(C<QComboBox>("cmbRiferimento")->currentText(), "NO");
        EXPECT_FALSE(FrameVisibile());
        EXPECT_TRUE(Scelta("Option1"));
        EXPECT_TRUE(Scelta("Op_tipo_5"));
        EXPECT_EQ(C<QRadioButton>("Op_tipo_5")->text(), "ESECUZIONE LAVORI PRIVATI");
        EXPECT_TRUE(Scelta("optValuta2"));
        EXPECT_EQ(Box("lfOrdine"), "");
        EXPECT_EQ(Box("lfNumero"), "");
        EXPECT_EQ(Box("lfData"), "");
        EXPECT_EQ(Text1(), "");
        Clic("cmdOK");
    });
    EXPECT_EQ(LeggiByte("LETTERA.DAG"), "\"\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"\"\r\n");
}

// "SICUREZZA CANTIERI secondo C.N.I." ends with its dot on screen; the file
// keeps the kind's number, 8, and the letter reads the case of that kind.
TEST_F(FinestraLettera, SicurezzaCantieriSecondoCNI) {
    Apri([&] {
        EXPECT_EQ(C<QRadioButton>("Op_tipo_8")->text(), "SICUREZZA CANTIERI secondo C.N.I.");
        ClicSu("Op_tipo_8");
        ClicSu("cmdOK");
    });
    EXPECT_EQ(LeggiByte("LETTERA.DAG"), "\"\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n8\r\n\"EURO\"\r\n\"\"\r\n");
    velto::ScriviDatiProfessionista({"Rossi Mario", "", "", "", "", "", "", "", "", "", "", "", "", ""});
    ScriviByte("INT_SC1_E.DAP", "\"Comune\",\"Cantiere della scuola\",\"\",\"\"\r\n");
    velto::StampaLetteraDaMenu();
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_NE(LeggiDocumento("OUT_LET.DOC").find("riguardante :\r\nCantiere della scuola\r\n"), std::string::npos);
}

// The text boxes are one line high, also beside the tall "PARCELLA" frame.
TEST_F(FinestraLettera, CaselleAltezzaDiUnaRiga) {
    Apri([&] {
        for (const int riferimento : {1, 0}) {
            Riferimento(riferimento);
            QApplication::processEvents();
            for (const char* nome : {"lfOrdine", "lfNumero", "lfData"}) {
                if (Visibile(nome)) {
                    EXPECT_EQ(C(nome)->height(), C(nome)->sizeHint().height()) << nome;
                }
            }
        }
        f.close();
    });
}

TEST_F(FinestraLettera, RiferimentoEStatoRiempionoIDocumenti) {
    Apri([&] {
        Riferimento(0);
        EXPECT_TRUE(FrameVisibile());
        EXPECT_EQ(Text1(), kFotocopia);
        Clic("Option2");
        EXPECT_EQ(Text1(), kDocente);
        Clic("Option3");
        EXPECT_EQ(Text1(), kDipendente);
        Clic("Option1");
        EXPECT_EQ(Text1(), kFotocopia);  // the reference's, under "SI"
        Riferimento(1);
        EXPECT_FALSE(FrameVisibile());
        EXPECT_EQ(Text1(), "");
        f.close();
    });
    EXPECT_FALSE(std::filesystem::exists("LETTERA.DAG"));  // the close box saves nothing
}

// The reference's text stands in for the attached documents typed, which
// "NO" brings back; hidden, the number and date typed come back with "SI",
// and so does the reference's text as the user changed it. With "NO" the
// number and date are saved empty.
TEST_F(FinestraLettera, NOriportaIlTestoScritto) {
    Apri([&] {
        auto* testo = C<QPlainTextEdit>("Text1");
        testo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(testo, "Relazione");
        QTest::keyClick(testo, Qt::Key_Return);
        QTest::keyClicks(testo, "Computo");
        Riferimento(0);
        EXPECT_EQ(Text1(), kFotocopia);
        Scrivi("lfNumero", "12");
        Scrivi("lfData", "3/4/2001");
        Riferimento(1);
        EXPECT_FALSE(FrameVisibile());
        EXPECT_EQ(Text1(), "Relazione\nComputo");
        Riferimento(0);
        EXPECT_EQ(Box("lfNumero"), "12");
        EXPECT_EQ(Box("lfData"), "3/4/2001");
        EXPECT_EQ(Text1(), kFotocopia);
        testo->moveCursor(QTextCursor::End);
        QTest::keyClicks(testo, " n. 12");
        Riferimento(1);
        EXPECT_EQ(Text1(), "Relazione\nComputo");
        Riferimento(0);
        EXPECT_EQ(Text1(), kFotocopia + " n. 12");
        Riferimento(1);
        Clic("cmdOK");
    });
    EXPECT_EQ(LeggiByte("LETTERA.DAG"),
              "\"\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n"
              "\"Relazione\r\nComputo\"\r\n");
}

// Each answer keeps its attached documents as the user last left them: lines
// typed under "NO" come back with "NO" after the reference's text was
// changed under "SI", which comes back changed with "SI". The letter lists
// the documents of the reference it states, whichever is chosen last.
TEST_F(FinestraLettera, OgniRiferimentoTieneISuoiDocumenti) {
    struct Caso {
        const char* ultima;    // the answer chosen last
        const char* salvati;   // the documents saved, as in LETTERA.DAG
        std::string stampato;  // the letter from the reference to the greeting
    };
    const Caso casi[] = {
        {"NO", "A1\r\nA2", kStampataNO},
        {"SI", "Fotocopia parcella gi\xE0 liquidata\r\nC1", kStampataSI},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.ultima);
        std::filesystem::remove("LETTERA.DAG");
        Apri([&] {
            DocumentiSottoNOeSI();
            RiferimentoDaTastiera("NO");
            EXPECT_EQ(Text1(), "A1\nA2");
            RiferimentoColMouse("SI");
            EXPECT_EQ(Text1(), kFotocopia + "\nC1");
            RiferimentoColMouse("NO");
            EXPECT_EQ(Text1(), "A1\nA2");
            RiferimentoDaTastiera(caso.ultima);
            ClicSu("cmdOK");
            EXPECT_FALSE(f.isVisible());
            if (f.isVisible())
                f.close();
        });
        EXPECT_TRUE(LeggiByte("LETTERA.DAG").ends_with(std::string("\r\n\"") + caso.salvati + "\"\r\n"));
        EXPECT_EQ(LetteraStampata(), caso.stampato);
    }
    EXPECT_TRUE(registro_.messaggi.empty());
}

// The professional status keeps its "Autorizzazione ..." as changed, and
// "Libero professionista", like "NO", gives back the user's own documents.
TEST_F(FinestraLettera, OgniStatoTieneISuoiDocumenti) {
    Apri([&] {
        AggiungiRighe({"A1"});
        ClicSu("Option2");
        EXPECT_EQ(Text1(), kDocente);
        AggiungiRighe({"D1"});
        ClicSu("Option3");
        EXPECT_EQ(Text1(), kDipendente);
        ClicSu("Option1");
        EXPECT_EQ(Text1(), "A1");
        RiferimentoDaTastiera("SI");
        EXPECT_EQ(Text1(), kFotocopia);
        ClicSu("Option2");
        EXPECT_EQ(Text1(), kDocente + "\nD1");
        RiferimentoDaTastiera("NO");
        EXPECT_EQ(Text1(), "A1");
        ClicSu("Option3");
        ClicSu("Option2");
        EXPECT_EQ(Text1(), kDocente + "\nD1");
        ClicSu("cmdOK");
    });
    EXPECT_EQ(LetteraStampata(),
              "La presente parcella non ha riferimento con altra parcella gi\xE0 liquidata.\r\n\r\n"
              "Il sottoscritto dichiara di essere docente.\r\n"
              "Allega i seguenti documenti :\r\n\r\n"
              "Autorizzazione all'esercizio della libera professione\r\nD1\r\n\r\n");
}

// "Libero professionista" has no documents of its own: after another status
// it shows the reference's, as the user left them (SI's under "SI", the
// user's own under "NO"), and O.K. saves them: the letter lists the
// documents of the reference and of the status it states.
TEST_F(FinestraLettera, LiberoMostraIDocumentiDelRiferimento) {
    struct Caso {
        const char* riferimento;  // the reference in force
        const char* stato;        // the status chosen before "Libero professionista"
        QString mostrato;         // the box under "Libero professionista"
        std::string salvato;      // LETTERA.DAG
        std::string stampato;     // the letter from the reference to the greeting
    };
    const Caso casi[] = {
        {"SI", "Option2", kFotocopia + "\nC1",
         "\"\"\r\n\"SI\"\r\n\"12\"\r\n\"3/4/2001\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n"
         "\"Fotocopia parcella gi\xE0 liquidata\r\nC1\"\r\n",
         kStampataSI},
        {"NO", "Option3", "A1\nA2", "\"\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"A1\r\nA2\"\r\n",
         kStampataNO},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.riferimento);
        std::filesystem::remove("LETTERA.DAG");
        Apri([&] {
            DocumentiSottoNOeSI();
            RiferimentoDaTastiera(caso.riferimento);
            ClicSu(caso.stato);
            AggiungiRighe({"S1"});
            ClicSu("Option1");
            EXPECT_TRUE(Scelta("Option1"));
            EXPECT_EQ(Text1(), caso.mostrato);
            ClicSu("cmdOK");
            EXPECT_FALSE(f.isVisible());
            if (f.isVisible())
                f.close();
        });
        EXPECT_EQ(LeggiByte("LETTERA.DAG"), caso.salvato);
        EXPECT_EQ(LetteraStampata(), caso.stampato);
    }
    EXPECT_TRUE(registro_.messaggi.empty());
}

// Saved with "SI" and its own text, the letter reopens with it; "NO" takes
// that text away as when it was chosen.
TEST_F(FinestraLettera, TestoDelRiferimentoSalvatoTolto) {
    ScriviByte(
        "LETTERA.DAG",
        "\"\"\r\n\"SI\"\r\n\"12\"\r\n\"\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"Fotocopia parcella gi\xE0 liquidata\"\r\n");
    Apri([&] {
        EXPECT_EQ(Text1(), kFotocopia);
        Riferimento(1);
        EXPECT_EQ(Text1(), "");
        f.close();
    });
}

// Saved values come back at the next opening exactly as saved: the texts
// that the choices put in while loading give way to the file's.
TEST_F(FinestraLettera, SalvataERiapertaComeScritta) {
    Apri([&] {
        Scrivi("lfOrdine", "Roma");
        Riferimento(0);
        Scrivi("lfNumero", "12");
        Scrivi("lfData", "3/4/2001");
        Clic("Option2");
        Clic("Op_tipo_14");
        Clic("optValuta1");
        C<QPlainTextEdit>("Text1")->setPlainText("Relazione,\nfatture");
        Clic("cmdOK");
    });
    const std::string salvato =
        "\"Roma\"\r\n\"SI\"\r\n\"12\"\r\n\"3/4/2001\"\r\n\"Docente\"\r\n14\r\n\"LIRE\"\r\n"
        "\"Relazione,\r\nfatture\"\r\n";
    EXPECT_EQ(LeggiByte("LETTERA.DAG"), salvato);
    Apri([&] {
        EXPECT_EQ(Box("lfOrdine"), "Roma");
        EXPECT_TRUE(FrameVisibile());
        EXPECT_EQ(Box("lfNumero"), "12");
        EXPECT_EQ(Box("lfData"), "3/4/2001");
        EXPECT_TRUE(Scelta("Option2"));
        EXPECT_TRUE(Scelta("Op_tipo_14"));
        EXPECT_TRUE(Scelta("optValuta1"));
        EXPECT_EQ(Text1(), "Relazione,\nfatture");
        Clic("cmdOK");
    });
    EXPECT_EQ(LeggiByte("LETTERA.DAG"), salvato);
}

// The data file cannot hold a double quote: O.K. says so, keeps the window
// open and leaves the saved letter data as they were.
TEST_F(FinestraLettera, VirgolettaNeiDocumentiNonSalvata) {
    ScriviByte("LETTERA.DAG", "\"Roma\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"\"\r\n");
    const std::string prima = LeggiByte("LETTERA.DAG");
    Apri([&] {
        C<QPlainTextEdit>("Text1")->setPlainText("Relazione \"A\"");
        Clic("cmdOK");
        EXPECT_TRUE(f.isVisible());
        f.close();
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.contains("LETTERA.DAG"));
    EXPECT_EQ(LeggiByte("LETTERA.DAG"), prima);
}

// The attached documents are typed as in every other box of the program:
// Tab goes on to the next control instead of typing a tab, and a typed double
// quote is refused with the text box's own message before it reaches the text.
TEST_F(FinestraLettera, DocumentiDigitatiComeNelleAltreCaselle) {
    Apri([&] {
        auto* testo = C<QPlainTextEdit>("Text1");
        testo->setFocus();
        QTest::keyClicks(testo, "Rel\"A");
        QTest::keyClick(testo, Qt::Key_Tab);
        EXPECT_EQ(Text1(), "RelA");
        Clic("cmdOK");
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "CARATTERE \" NON AMMESSO !");
    EXPECT_EQ(registro_.messaggi[0].titolo, " VALORE NON ACCETTABILE ");
    EXPECT_TRUE(LeggiByte("LETTERA.DAG").ends_with("\"EURO\"\r\n\"RelA\"\r\n"));
}

// Esc closes the window from any control, the boxes included, as its close
// box does: nothing typed is saved, and the letter's data stay as they were.
TEST_F(FinestraLettera, EscChiudeDaOgniControllo) {
    const std::string salvato = "\"Roma\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"\"\r\n";
    ScriviByte("LETTERA.DAG", salvato);
    for (const char* nome : {"Text1", "lfOrdine", "cmbRiferimento", "Option2", "Op_tipo_3", "cmdOK"}) {
        SCOPED_TRACE(nome);
        Apri([&] {
            auto* testo = C<QPlainTextEdit>("Text1");
            testo->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(testo, "mai confermato");
            QWidget* controllo = C(nome);
            if (auto* casella = controllo->findChild<QLineEdit*>())
                controllo = casella;
            controllo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(controllo, Qt::Key_Escape);
            EXPECT_FALSE(f.isVisible());
            if (f.isVisible())
                f.close();
        });
        EXPECT_EQ(f.TipodiUscita(), 0);
        EXPECT_FALSE(f.Caricata());
        EXPECT_EQ(LeggiByte("LETTERA.DAG"), salvato);
    }
    EXPECT_TRUE(registro_.messaggi.empty());
}

// A damaged LETTERA.DAG opens with what could be read of it (here all but
// the fee kind, which is not a number, and the two items missing after it),
// after a message that says where it will be kept; O.K. keeps it beside and
// saves the data as they are now.
TEST_F(FinestraLettera, FileDanneggiatoSiRiscriveERestaAccanto) {
    const std::string rotto = "\"Roma\"\r\n\"SI\"\r\n\"12\"\r\n\"\"\r\n\"Docente\"\r\nsei\r\n";
    ScriviByte("LETTERA.DAG", rotto);
    Apri([&] {
        EXPECT_EQ(Box("lfOrdine"), "Roma");
        EXPECT_TRUE(FrameVisibile());
        EXPECT_EQ(Box("lfNumero"), "12");
        EXPECT_TRUE(Scelta("Option2"));
        EXPECT_TRUE(Scelta("Op_tipo_5"));  // the kind did not read: the usual one
        Clic("Op_tipo_7");
        Clic("cmdOK");
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.startsWith("IL FILE LETTERA.DAG NON "));
    EXPECT_TRUE(registro_.messaggi[0].testo.contains("CONSERVATO COME\n\nLETTERA.DAG.danneggiato\n\n"));
    EXPECT_EQ(LeggiByte("LETTERA.DAG.danneggiato"), rotto);
    EXPECT_EQ(LeggiByte("LETTERA.DAG"),
              "\"Roma\"\r\n\"SI\"\r\n\"12\"\r\n\"\"\r\n\"Docente\"\r\n7\r\n\"EURO\"\r\n\"\"\r\n");
}

// A damaged LETTERA.DAG shows in its boxes only the texts they would take
// typed: a text holding a control character, or longer than its box, leaves
// the box empty with no message of the box's own, and the file's one message
// names every such item, one a line. O.K. saves what the window shows and
// keeps the damaged file beside.
TEST_F(FinestraLettera, FileRovinatoMostraSoloITestiPuliti) {
    struct Caso {
        const char* nome;
        std::string byte;
        const char* motivo;
        const char* ordine;
        const char* numero;
        const char* data;
        std::string salvato;
    };
    const std::string lungo(257, '1');
    const Caso casi[] = {
        {"control characters and a text too long",
         "\"Ro\x01ma\"\r\n\"SI\"\r\n\"" + lungo +
             "\"\r\n\"3/4/2001\"\r\n\"Docente\"\r\n7\r\n\"LIRE\"\r\n\"Relazione\r\nCo\x7Fmputo\"\r\n",
         "IL DATO N. 1 CONTIENE UN CARATTERE DI CONTROLLO (CODICE 1), CHE LA SUA CASELLA NON ACCETTA\n"
         "IL DATO N. 3 HA 257 CARATTERI, PIÙ DEI 256 CHE LA SUA CASELLA PUÒ CONTENERE\n"
         "IL DATO N. 8 CONTIENE UN CARATTERE DI CONTROLLO (CODICE 127), CHE LA SUA CASELLA NON ACCETTA",
         "", "", "3/4/2001", "\"\"\r\n\"SI\"\r\n\"\"\r\n\"3/4/2001\"\r\n\"Docente\"\r\n7\r\n\"LIRE\"\r\n\"\"\r\n"},
        {"a number too long",
         "\"Roma\"\r\n\"SI\"\r\n\"" + lungo + "\"\r\n\"3/4/2001\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"\"\r\n",
         "IL DATO N. 3 HA 257 CARATTERI, PIÙ DEI 256 CHE LA SUA CASELLA PUÒ CONTENERE", "Roma", "", "3/4/2001",
         "\"Roma\"\r\n\"SI\"\r\n\"\"\r\n\"3/4/2001\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"\"\r\n"},
        {"cut in the middle of the date", "\"Roma\"\r\n\"SI\"\r\n\"12\"\r\n\"3/4/20",
         "IL DATO N. 4 (RIGA 4) NON HA LE VIRGOLETTE DI CHIUSURA", "Roma", "12", "",
         "\"Roma\"\r\n\"SI\"\r\n\"12\"\r\n\"\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"\"\r\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        registro_.messaggi.clear();
        std::filesystem::remove("LETTERA.DAG.danneggiato");
        ScriviByte("LETTERA.DAG", caso.byte);
        Apri([&] {
            EXPECT_EQ(Box("lfOrdine"), caso.ordine);
            EXPECT_TRUE(FrameVisibile());
            EXPECT_EQ(Box("lfNumero"), caso.numero);
            EXPECT_EQ(Box("lfData"), caso.data);
            EXPECT_EQ(Text1(), "");
            ClicSu("cmdOK");
            EXPECT_FALSE(f.isVisible());
            if (f.isVisible())
                f.close();
        });
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_TRUE(registro_.messaggi[0].testo.startsWith(QString("IL FILE LETTERA.DAG NON È LEGGIBILE:\n\n") +
                                                           caso.motivo + "\n\n"))
            << registro_.messaggi[0].testo.toStdString();
        EXPECT_EQ(LeggiByte("LETTERA.DAG.danneggiato"), caso.byte);
        EXPECT_EQ(LeggiByte("LETTERA.DAG"), caso.salvato);
    }
}

// 300 random bytes: the first item reads cleanly and stays; the others,
// garbage of control characters, leave their boxes empty. One message, and
// O.K. saves no garbage.
TEST_F(FinestraLettera, ByteCasualiMostranoSoloITestiPuliti) {
    const std::string rovinato = velto::test::ByteCasuali(300, 11);
    ScriviByte("LETTERA.DAG", rovinato);
    velto::DatiLettera letti;
    velto::VociDanneggiate danneggiate;
    velto::LeggiLettera(letti, danneggiate);
    EXPECT_FALSE(danneggiate.Nessuna());
    const QString ordine = QString::fromStdString(letti.Ordine);
    ASSERT_FALSE(ordine.isEmpty());
    ASSERT_TRUE(PresoDallaCasella(ordine, 256));
    for (const std::string& testo : {letti.Numero, letti.Data})
        ASSERT_FALSE(PresoDallaCasella(QString::fromStdString(testo), 256));
    Apri([&] {
        EXPECT_EQ(Box("lfOrdine"), ordine);
        EXPECT_EQ(Box("lfNumero"), "");
        EXPECT_EQ(Box("lfData"), "");
        EXPECT_EQ(Text1(), "");
        ClicSu("cmdOK");
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.startsWith("IL FILE LETTERA.DAG NON È LEGGIBILE:"));
    EXPECT_EQ(LeggiByte("LETTERA.DAG.danneggiato"), rovinato);
    velto::DatiLettera attesi;
    attesi.Ordine = letti.Ordine;
    attesi.Riferimento = "NO";
    EXPECT_EQ(velto::LeggiLettera(), attesi);
}

// Enter on the reference list is the list's: the window stays open, nothing
// saved. Enter on an option presses O.K., as a default button would: the
// letter data are saved and the window closes.
TEST_F(FinestraLettera, InvioSuUnaSceltaConferma) {
    Apri([&] {
        auto* lista = C("cmbRiferimento");
        lista->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(std::filesystem::exists("LETTERA.DAG"));
        auto* opzione = C("Option2");
        opzione->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opzione, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        if (f.isVisible())
            f.close();
    });
    EXPECT_TRUE(std::filesystem::exists("LETTERA.DAG"));
    EXPECT_EQ(f.TipodiUscita(), -1);
}

class StampaLettera : public ::testing::Test {
protected:
    void SetUp() override {
        velto::Gen = velto::StatoGenerale{};
        velto::Gen.PercorsoWordProcessor = "/usr/bin/wordpad";
        velto::ImpostaOrologio([] { return velto::Data{13, 12, 2002}; });
    }
    void TearDown() override { velto::ImpostaOrologio({}); }
    void Professionista() {
        velto::ScriviDatiProfessionista({"Rossi Mario", "", "", "Roma", "", "", "", "", "", "", "", "", "", ""});
    }
    std::vector<QString> Testi() {
        std::vector<QString> testi;
        for (const auto& m : registro_.messaggi) testi.push_back(m.testo);
        return testi;
    }

    velto::test::CartellaTemporanea cartella_;
    velto::test::RegistroMessaggi registro_;
};

TEST_F(StampaLettera, MancanoIDatiDelProfessionistaODellaLettera) {
    ScriviByte("LETTERA.DAG", "\"\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n5\r\n\"EURO\"\r\n\"\"\r\n");
    velto::StampaLetteraDaMenu();
    std::filesystem::remove("LETTERA.DAG");
    Professionista();
    velto::StampaLetteraDaMenu();
    ASSERT_EQ(registro_.messaggi.size(), 2u);
    EXPECT_EQ(registro_.messaggi[0].testo,
              "NON ESISTE IL FILE DEI DATI DEL PROFESSIONISTA\n\n"
              "INSERIRE TALI DATI RICHIAMANDO L'APPOSITA     \n\n"
              "OPZIONE DEL MENÙ PERSONALIZZAZIONE            ");
    EXPECT_EQ(registro_.messaggi[1].testo,
              "NON ESISTE IL FILE DEI DATI RELATIVO ALLA LETTERA DI TRASMISSIONE\n\n"
              "INSERIRE TALI DATI RICHIAMANDO L'APPOSITA                        \n\n"
              "OPZIONE DEL MENÙ UTILITÀ                                         ");
    for (const auto& m : registro_.messaggi) {
        EXPECT_EQ(m.titolo, "  ATTENZIONE !! ");
        EXPECT_EQ(m.icona, velto::Icona::Esclamativa);
    }
    EXPECT_TRUE(registro_.avvii.empty());
    EXPECT_FALSE(std::filesystem::exists("OUT_LET.DOC"));
}

// Without the chosen case's header the letter cannot be written: after the
// message nothing is written and nothing opened; an older letter stays.
TEST_F(StampaLettera, SenzaIntestazioneAvvisaENonScriveNulla) {
    Professionista();
    ScriviByte("LETTERA.DAG", "\"\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n7\r\n\"LIRE\"\r\n\"\"\r\n");
    ScriviByte("OUT_LET.DOC", "vecchia");
    velto::StampaLetteraDaMenu();
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo,
              "NON ESISTE IL FILE DATI DI INTESTAZIONE PER LA PARCELLA RICHIESTA\n\n"
              "PROVVEDERE A FORNIRE I RELATIVI DATI\n\n"
              "RICHIAMANDO L'APPOSITA OPZIONE DEL MENÙ PARCELLE");
    EXPECT_EQ(registro_.messaggi[0].icona, velto::Icona::Informazione);
    EXPECT_TRUE(registro_.avvii.empty());
    EXPECT_EQ(LeggiByte("OUT_LET.DOC"), "vecchia");
}

// A file the letter needs that does not read, or that holds what its window
// refuses (an address or an order of 3000 characters, which the boxes of 256
// would not take): the message names the file and the item, and says where
// its data are typed anew; no letter is written or opened.
TEST_F(StampaLettera, FileDanneggiatoDiceDoveReinserireIDati) {
    struct Caso {
        const char* file;
        std::string byte;
        std::string motivo;
        const char* dove;
    };
    const std::string lungo(3000, 'x');
    std::string indirizzo = "\"Rossi Mario\"\r\n\"" + lungo + "\"\r\n";
    for (int i = 3; i <= 13; ++i) indirizzo += "\"\"\r\n";
    indirizzo += "\"Ingegnere\"\r\n";
    const std::string troppoLungo = "HA 3000 CARATTERI, PIÙ DEI 256 CHE LA SUA CASELLA PUÒ CONTENERE";
    const Caso casi[] = {
        {"UTENTE.DAG", "\"Rossi\"\r\n\"\"\r\n", "IL FILE FINISCE PRIMA DEL DATO N. 3 (RIGA 3)",
         "L'OPZIONE DATI DEL PROFESSIONISTA DEL MENÙ PERSONALIZZAZIONE"},
        {"UTENTE.DAG", indirizzo, "IL DATO N. 2 " + troppoLungo,
         "L'OPZIONE DATI DEL PROFESSIONISTA DEL MENÙ PERSONALIZZAZIONE"},
        {"LETTERA.DAG", "\"\"\r\n\"NO\"\r\n", "IL FILE FINISCE PRIMA DEL DATO N. 3 (RIGA 3)",
         "L'OPZIONE INTRODUZIONE DATI DEL MENÙ UTILITÀ"},
        {"LETTERA.DAG", "\"" + lungo + "\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n7\r\n\"LIRE\"\r\n\"\"\r\n",
         "IL DATO N. 1 " + troppoLungo, "L'OPZIONE INTRODUZIONE DATI DEL MENÙ UTILITÀ"},
        {"INT_GEO.DAP", "\"Comune\",\"Frana\r\n", "IL DATO N. 2 (RIGA 1) NON HA LE VIRGOLETTE DI CHIUSURA",
         "L'OPZIONE INPUT DATI DELLA PARCELLA NEL MENÙ PARCELLE"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.file) + " " + caso.motivo);
        registro_.messaggi.clear();
        Professionista();
        ScriviByte("LETTERA.DAG", "\"\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n7\r\n\"LIRE\"\r\n\"\"\r\n");
        ScriviByte("INT_GEO.DAP", "\"Comune\",\"Frana\",\"\",\"\"\r\n");
        ScriviByte("OUT_LET.DOC", "vecchia");
        ScriviByte(caso.file, caso.byte);
        velto::StampaLetteraDaMenu();
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        const QString& testo = registro_.messaggi[0].testo;
        const std::string inizio = std::string("IL FILE ") + caso.file + " NON È LEGGIBILE:\n\n" + caso.motivo + "\n\n";
        EXPECT_TRUE(testo.startsWith(QString::fromStdString(inizio))) << testo.toStdString();
        EXPECT_TRUE(testo.contains("LA LETTERA NON È STATA SCRITTA")) << testo.toStdString();
        EXPECT_TRUE(testo.contains(caso.dove)) << testo.toStdString();
        EXPECT_TRUE(registro_.avvii.empty());
        EXPECT_EQ(LeggiByte("OUT_LET.DOC"), "vecchia");
        EXPECT_EQ(LeggiByte(caso.file), caso.byte);
    }
}

TEST_F(StampaLettera, LetteraCompletaAlWordProcessorIlleggibileNo) {
    Professionista();
    ScriviByte("LETTERA.DAG", "\"\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n7\r\n\"LIRE\"\r\n\"\"\r\n");
    ScriviByte("INT_GEO.DAP", "\"Comune\",\"Frana\",\"\",\"\"\r\n");
    velto::StampaLetteraDaMenu();
    EXPECT_TRUE(registro_.messaggi.empty());
    ASSERT_EQ(registro_.avvii.size(), 1u);
    const std::string lettera = LeggiDocumento("OUT_LET.DOC");
    EXPECT_TRUE(lettera.ends_with("Roma, li 13/12/2002\r\n" + std::string(37, ' ') + "IL PROFESSIONISTA\r\n" +
                                  std::string(35, ' ') + "Dott. Ing. Rossi Mario\r\n"));

    ScriviByte("INT_GEO.DAP", "\"Comune\",\"Frana\r\n");  // the subject never closes
    velto::StampaLetteraDaMenu();
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.contains("INT_GEO.DAP"));
    EXPECT_EQ(registro_.avvii.size(), 1u);  // nothing more handed over
    EXPECT_EQ(LeggiDocumento("OUT_LET.DOC"), lettera);
}

}  // namespace
