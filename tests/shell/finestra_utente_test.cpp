// The professional's data window: UTENTE.DAG loaded at every opening, saved
// whole as fourteen one-item lines on O.K.; a damaged file opens to be
// typed anew and is kept beside.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "dati_professionista.h"
#include "errore_file.h"
#include "file_rovinato.h"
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

// A damaged UTENTE.DAG opens with what could be read of it, after a message
// that names the file, what is wrong and where it will be kept; O.K. keeps
// it beside, byte for byte, and saves the data typed anew. A second damaged
// file is kept under the next name, the first copy untouched.
TEST_F(FinestraUtente, FileDanneggiatoSiRiscriveERestaAccanto) {
    struct Caso {
        std::string byte;
        const char* nome;        // box 1 as read
        const char* indirizzo;   // box 2 as read
        const char* seguito;     // what the message says of the window
        const char* conservato;  // the name it is kept under
    };
    const Caso casi[] = {
        // Two items of fourteen: the two show, the rest is to be typed.
        {"\"Rossi\"\r\n\"Via Po, 3\"\r\n", "Rossi", "Via Po, 3", "I DATI CHE SI SONO POTUTI LEGGERE",
         "UTENTE.DAG.danneggiato"},
        // An empty line alone: nothing reads.
        {"\r\n", "", "", "I DATI POSSONO ESSERE INSERITI DI NUOVO", "UTENTE.DAG.danneggiato.2"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.byte);
        registro_.messaggi.clear();
        ScriviByte("UTENTE.DAG", caso.byte);
        Apri([&] {
            EXPECT_EQ(Box(1), caso.nome);
            EXPECT_EQ(Box(2), caso.indirizzo);
            for (int i = 3; i <= 13; ++i) EXPECT_EQ(Box(i), "") << i;
            EXPECT_TRUE(C<QRadioButton>("Option1")->isChecked());
            Digita("linefield1", "Bianchi Anna");
            C<QPushButton>("Command1")->click();
        });
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        const QString& testo = registro_.messaggi[0].testo;
        EXPECT_TRUE(testo.startsWith("IL FILE UTENTE.DAG NON ")) << testo.toStdString();
        EXPECT_TRUE(testo.contains(caso.seguito)) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QString("CONSERVATO COME\n\n") + caso.conservato + "\n\nNELLA CARTELLA\n\n" +
                                   QString::fromStdString(cartella_.percorso().string())))
            << testo.toStdString();
        EXPECT_EQ(LeggiByte(caso.conservato), caso.byte);
        std::string attesi = "\"Bianchi Anna\"\r\n\"" + std::string(caso.indirizzo) + "\"\r\n";
        for (int i = 3; i <= 13; ++i) attesi += "\"\"\r\n";
        EXPECT_EQ(LeggiByte("UTENTE.DAG"), attesi + "\"Ingegnere\"\r\n");
    }
    EXPECT_EQ(LeggiByte("UTENTE.DAG.danneggiato"), casi[0].byte);
}

// Closed from its close box, the window opened on a damaged file saves
// nothing and keeps nothing: the file stays as it was, for the next opening.
TEST_F(FinestraUtente, FileDanneggiatoChiusoSenzaOKResta) {
    const std::string corto = "\"Rossi\"\r\n\"Via\"\r\n";
    ScriviByte("UTENTE.DAG", corto);
    Apri([&] {
        Digita("linefield1", "Bianchi");
        f.close();
    });
    EXPECT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), corto);
    EXPECT_EQ(velto::test::FileNellaCartella(), std::vector<std::string>{"UTENTE.DAG"});
}

// A damaged UTENTE.DAG shows in its boxes only the texts they would take
// typed: a text holding a control character, or longer than its box, leaves
// the box empty with no message of the box's own (no "STRINGA TROPPO LUNGA
// !"), and the file's one message names every such item, one a line. O.K.
// saves what the window shows, the damaged file kept.
TEST_F(FinestraUtente, FileRovinatoMostraSoloITestiPuliti) {
    struct Caso {
        const char* nome;
        std::string byte;
        const char* motivo;
        std::vector<QString> caselle;  // boxes 1 to 13
        const char* opzione;
    };
    const std::string lungo(257, '0');
    std::string conGarbage = "\"Rossi Mario\"\r\n\"Via\x01Po\"\r\n\"" + lungo + "\"\r\n";
    for (int i = 4; i <= 13; ++i) conGarbage += "\"" + std::to_string(i) + "\"\r\n";
    conGarbage += "\"Architetto\"\r\n";
    std::vector<QString> restanti = {"Rossi Mario", "", ""};
    for (int i = 4; i <= 13; ++i) restanti.push_back(QString::number(i));
    const Caso casi[] = {
        {"a control character and a postal code too long", conGarbage,
         "IL DATO N. 2 CONTIENE UN CARATTERE DI CONTROLLO (CODICE 1), CHE LA SUA CASELLA NON ACCETTA\n"
         "IL DATO N. 3 HA 257 CARATTERI, PIÙ DEI 256 CHE LA SUA CASELLA PUÒ CONTENERE",
         restanti, "option2"},
        {"cut in the middle of the postal code",
         "\"Rossi Mario\"\r\n\"Via Po, 3\"\r\n\"001",
         "IL DATO N. 3 (RIGA 3) NON HA LE VIRGOLETTE DI CHIUSURA",
         {"Rossi Mario", "Via Po, 3", "", "", "", "", "", "", "", "", "", "", ""},
         "Option1"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        registro_.messaggi.clear();
        std::filesystem::remove("UTENTE.DAG.danneggiato");
        ScriviByte("UTENTE.DAG", caso.byte);
        Apri([&] {
            for (int i = 1; i <= 13; ++i) EXPECT_EQ(Box(i), caso.caselle[static_cast<std::size_t>(i - 1)]) << i;
            EXPECT_TRUE(C<QRadioButton>(caso.opzione)->isChecked());
            QTest::mouseClick(C<QPushButton>("Command1"), Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
            if (f.isVisible())
                f.close();
        });
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_TRUE(registro_.messaggi[0].testo.startsWith(QString("IL FILE UTENTE.DAG NON È LEGGIBILE:\n\n") +
                                                           caso.motivo + "\n\n"))
            << registro_.messaggi[0].testo.toStdString();
        EXPECT_EQ(LeggiByte("UTENTE.DAG.danneggiato"), caso.byte);
        std::string salvato;
        for (const QString& testo : caso.caselle) salvato += "\"" + testo.toStdString() + "\"\r\n";
        salvato += std::string(caso.opzione) == "Option1" ? "\"Ingegnere\"\r\n" : "\"Architetto\"\r\n";
        EXPECT_EQ(LeggiByte("UTENTE.DAG"), salvato);
    }
}

// 300 random bytes: the file ends at its third item. The first reads
// cleanly and stays; the second, 479 bytes of control characters and
// garbage, leaves its box empty where the box would have said "STRINGA
// TROPPO LUNGA !". One message, and O.K. saves no garbage as the
// professional's data.
TEST_F(FinestraUtente, ByteCasualiMostranoSoloITestiPuliti) {
    const std::string rovinato = velto::test::ByteCasuali(300, 36);
    ScriviByte("UTENTE.DAG", rovinato);
    velto::DatiProfessionista letti;
    velto::VociDanneggiate danneggiate;
    velto::LeggiDatiProfessionista(letti, danneggiate);
    EXPECT_FALSE(danneggiate.Nessuna());
    const QString nome = QString::fromStdString(letti[0]);
    ASSERT_FALSE(nome.isEmpty());
    ASSERT_TRUE(velto::test::PresoDallaCasella(nome, 256));
    ASSERT_GT(QString::fromStdString(letti[1]).size(), 256);
    ASSERT_FALSE(velto::test::PresoDallaCasella(QString::fromStdString(letti[1]), -1));
    Apri([&] {
        EXPECT_EQ(Box(1), nome);
        for (int i = 2; i <= 13; ++i) EXPECT_EQ(Box(i), "") << i;
        QTest::mouseClick(C<QPushButton>("Command1"), Qt::LeftButton);
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.startsWith("IL FILE UTENTE.DAG NON È LEGGIBILE:"));
    EXPECT_EQ(LeggiByte("UTENTE.DAG.danneggiato"), rovinato);
    velto::DatiProfessionista attesi;
    attesi[0] = letti[0];
    attesi[13] = "Ingegnere";
    EXPECT_EQ(velto::LeggiDatiProfessionista(), attesi);
}

}  // namespace
