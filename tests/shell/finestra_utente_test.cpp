// The professional's data window: UTENTE.DAG loaded at every opening, saved
// whole as fourteen one-item lines on O.K.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cartella_temporanea.h"

#include "frmPER_Utente.h"
#include "linefield.h"
#include "prova_finestra.h"

namespace {

using velto::test::LeggiByte;
using velto::test::ScriviByte;

class FinestraUtente : public velto::test::ProvaFinestra<velto::frmPER_Utente> {
protected:
    QString Box(int i) { return C<velto::Linefield>(QString("linefield%1").arg(i))->Testo(); }
    void Scrivi(int i, const QString& testo) { ProvaFinestra::Scrivi(QString("linefield%1").arg(i), testo); }
};

TEST_F(FinestraUtente, SenzaFileCaselleVuoteEIngegnere) {
    Apri([&] {
        EXPECT_EQ(f.windowTitle(), "UTILIZZATORE DELLA PROCEDURA");
        for (int i = 1; i <= 13; ++i) EXPECT_EQ(Box(i), "") << i;
        EXPECT_TRUE(C<QRadioButton>("Option1")->isChecked());
        C<QPushButton>("Command1")->click();
    });
    std::string attesi;
    for (int i = 1; i <= 13; ++i) attesi += "\"\"\r\n";
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), attesi + "\"Ingegnere\"\r\n");
}

// The file start-up creates: fourteen items on eleven lines, item 11 the
// order's province. It opens item by item and saves back as fourteen lines.
TEST_F(FinestraUtente, FileDellAvvioRiaprePerVociESalvaQuattordiciRighe) {
    ScriviByte("UTENTE.DAG",
               "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
               "\"Roma\",\"\",\"\",\"Ingegnere\"\r\n");
    Apri([&] {
        EXPECT_EQ(Box(11), "Roma");
        EXPECT_EQ(Box(12), "");
        Scrivi(1, "Rossi Mario");
        Scrivi(2, "Via Roma, 1");
        Scrivi(13, "01/01/1990");
        C<QRadioButton>("option2")->click();
        C<QPushButton>("Command1")->click();
    });
    EXPECT_EQ(LeggiByte("UTENTE.DAG"),
              "\"Rossi Mario\"\r\n\"Via Roma, 1\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
              "\"Roma\"\r\n\"\"\r\n\"01/01/1990\"\r\n\"Architetto\"\r\n");
    Apri([&] {
        EXPECT_EQ(Box(2), "Via Roma, 1");
        EXPECT_TRUE(C<QRadioButton>("option2")->isChecked());
        Scrivi(1, "Bianchi");
        f.close();  // the close box saves nothing
    });
    EXPECT_TRUE(LeggiByte("UTENTE.DAG").starts_with("\"Rossi Mario\"\r\n"));
}

// The profession opens as the statements print it: an empty one is an
// engineer's, any other text but "Ingegnere" an architect's.
TEST_F(FinestraUtente, ProfessioneApreComeSiStampa) {
    struct Caso {
        const char* letta;
        const char* opzione;
        const char* salvata;
    };
    for (const Caso& caso : {Caso{"ingegnere", "option2", "Architetto"}, Caso{"", "Option1", "Ingegnere"}}) {
        std::string file;
        for (int i = 0; i < 13; ++i) file += "\"x\"\r\n";
        ScriviByte("UTENTE.DAG", file + "\"" + caso.letta + "\"\r\n");
        Apri([&] {
            EXPECT_TRUE(C<QRadioButton>(caso.opzione)->isChecked()) << caso.letta;
            C<QPushButton>("Command1")->click();
        });
        EXPECT_EQ(LeggiByte("UTENTE.DAG"), file + "\"" + caso.salvata + "\"\r\n");
    }
}

// Enter on a profession option presses O.K., as a default button would: the
// data are saved with the profession shown, and the window closes.
TEST_F(FinestraUtente, InvioSuUnaSceltaConferma) {
    Apri([&] {
        auto* opzione = C<QRadioButton>("option2");
        opzione->click();
        opzione->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opzione, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        if (f.isVisible())
            f.close();
    });
    std::string attesi;
    for (int i = 1; i <= 13; ++i) attesi += "\"\"\r\n";
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), attesi + "\"Architetto\"\r\n");
}

// UTENTE.DAG saved as UTF-8 by a desktop editor opens with its accented
// letters and the Euro sign, and O.K. saves it in Windows-1252 as always.
TEST_F(FinestraUtente, FileInUtf8SalvatoInWindows1252) {
    std::string utf8 = "\xEF\xBB\xBF\"Niccol\xC3\xB2\"\r\n\"Via dell'Universit\xC3\xA0\"\r\n";
    std::string cp1252 = "\"Niccol\xF2\"\r\n\"Via dell'Universit\xE0\"\r\n";
    for (int i = 3; i <= 13; ++i) {
        utf8 += "\"\xE2\x82\xAC\"\r\n";
        cp1252 += "\"\x80\"\r\n";
    }
    ScriviByte("UTENTE.DAG", utf8 + "\"Ingegnere\"\r\n");
    Apri([&] {
        EXPECT_EQ(Box(1), "Niccolò");
        EXPECT_EQ(Box(2), "Via dell'Università");
        EXPECT_EQ(Box(13), "€");
        C<QPushButton>("Command1")->click();
    });
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), cp1252 + "\"Ingegnere\"\r\n");
}

// A character Windows-1252 lacks, which only a UTF-8 file can hold, could not
// be saved again: the window refuses the file as one that does not read, and
// leaves it as it is.
TEST_F(FinestraUtente, CarattereFuoriDaWindows1252NonApre) {
    std::string fuori = "\"Erd\xC5\x91s\"\r\n";
    for (int i = 2; i <= 13; ++i) fuori += "\"\"\r\n";
    fuori += "\"Ingegnere\"\r\n";
    ScriviByte("UTENTE.DAG", fuori);
    f.Mostra();
    EXPECT_FALSE(f.Caricata());
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.contains("UTENTE.DAG"));
    EXPECT_TRUE(registro_.messaggi[0].testo.contains("CONTIENE IL CARATTERE \"ő\""));
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), fuori);
}

TEST_F(FinestraUtente, FileIlleggibileNonApreENonSovrascrive) {
    const std::string corto = "\"Rossi\"\r\n\"Via\"\r\n";
    ScriviByte("UTENTE.DAG", corto);
    f.Mostra();  // no modal loop: the window refuses to open
    EXPECT_FALSE(f.Caricata());
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.contains("UTENTE.DAG"));
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), corto);
}

}  // namespace
