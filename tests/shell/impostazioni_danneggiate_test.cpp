// A damaged settings file that start-up reads, EDITOR.PER or CRITERI.PER:
// start-up puts in use what the file holds clean and, after the splash,
// opens the file's window, which names the file and the item at fault in
// the one damaged-file message (never a box's own "STRINGA TROPPO LUNGA !")
// and shows only texts its boxes take; O.K. keeps the damaged file beside,
// then saves what the window shows.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cambio_utente.h"
#include "cartella_temporanea.h"
#include "controllo_base.h"
#include "criteri_letti.h"
#include "criteri_per.h"
#include "decifield.h"
#include "figlio.h"
#include "file_rovinato.h"
#include "frmGEN_Main.h"
#include "frmPER_Criteri.h"
#include "linefield.h"
#include "modale.h"
#include "percorsi_letti.h"
#include "registro_messaggi.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace {

using velto::Gen;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

const std::string kEditor = "\"/bin/sh\",\"/bin/cat\",\"\"\r\n";
const std::string kCriteri =
    "\"ASSEGNATA\",\"SEPARATE\",\"OLTRE100KM\",12.5\r\n3,4,\"NO\",\"NO\"\r\n\"SI\",100,.5,\"Bianchi\"\r\n"
    "\"SI\",\"SI\",\"SI\",\"SI\",\"SI\",4,2,22\r\n";

std::string Con(std::string testo, const std::string& da, const std::string& a) {
    return testo.replace(testo.find(da), da.size(), a);
}

// Every number, line and option box of a settings window takes what it shows.
void CaselleAccettabili(QWidget* finestra) {
    for (auto* casella : finestra->findChildren<velto::ControlloBase*>())
        EXPECT_TRUE(casella->Accettabile()) << casella->objectName().toStdString();
}

struct Caso {
    const char* nome;
    const char* file;
    std::string byte;
    std::string motivo;   // what the message says is wrong; empty for random bytes
    std::string salvato;  // what O.K. saves; empty for random bytes
};

TEST(ImpostazioniDanneggiate, LaFinestraDelFileLoNominaEOKLoConserva) {
    const std::string lungo = "/" + std::string(299, 'x');
    const std::string troppi = "HA 300 CARATTERI, PIÙ DEI 256 CHE LA SUA CASELLA PUÒ CONTENERE";
    const Caso casi[] = {
        {"a path too long", "EDITOR.PER", "\"" + lungo + "\",\"/bin/cat\",\"\"\r\n", "IL DATO N. 1 " + troppi, kEditor},
        {"random bytes", "EDITOR.PER", velto::test::ByteCasuali(300, 7), "", ""},
        {"a president's name too long", "CRITERI.PER", Con(kCriteri, "Bianchi", std::string(300, 'B')),
         "IL DATO N. 12 " + troppi, Con(kCriteri, "Bianchi", "")},
        {"a VAT beyond its box", "CRITERI.PER", Con(kCriteri, ",22\r\n", ",150\r\n"),
         "IL DATO N. 20 (RIGA 4) VALE 150, FUORI DAI LIMITI DA 0 A 100", Con(kCriteri, ",22\r\n", ",20\r\n")},
        {"a criterion the window does not offer", "CRITERI.PER", Con(kCriteri, "\"ASSEGNATA\"", "\"Assegnata\""),
         "IL DATO N. 1 DOVREBBE ESSERE \"CALCOLATA\", \"ASSEGNATA\", \"CALABRIA\" O \"NUOVA TARIFFA\"",
         Con(Con(kCriteri, "\"ASSEGNATA\"", "\"CALCOLATA\""), "12.5\r\n", "0\r\n")},
        {"random bytes", "CRITERI.PER", velto::test::ByteCasuali(300, 8), "", ""},
    };
    for (const Caso& caso : casi) {
        const std::string file = caso.file;
        SCOPED_TRACE(file + ", " + caso.nome);
        velto::test::CartellaTemporanea cartella;
        velto::test::RegistroMessaggi registro;
        Gen = velto::StatoGenerale{};
        const bool editor = file == "EDITOR.PER";
        ScriviByte(file, caso.byte);
        if (!editor)
            ScriviByte("EDITOR.PER", kEditor);
        velto::frmGEN_Main principale;
        ASSERT_TRUE(principale.Carica());
        EXPECT_TRUE(registro.messaggi.empty());  // the window tells it
        if (!caso.motivo.empty() && editor) {
            EXPECT_EQ(Gen.PercorsoWordProcessor, velto::kApritoreDesktop);  // the damaged path is not in use
            EXPECT_EQ(Gen.PercorsoEditor, "/bin/cat");
        }
        if (!caso.motivo.empty() && !editor) {
            EXPECT_EQ(Gen.ResidenzaCollaudatore, "OLTRE100KM");
            EXPECT_EQ(Gen.PercINPS, 2);
        }

        std::vector<std::string> finestre;
        velto::test::AlProssimoModale([&](QWidget* presentazione) {
            velto::test::AttendiAttiva(*presentazione);
            QTest::keyClick(presentazione, Qt::Key_A);
            velto::test::AlProssimoModale(
                [&](QWidget* w) {
                    finestre.push_back(w->metaObject()->className());
                    EXPECT_EQ(registro.messaggi.size(), 1u);
                    const QString testo = registro.messaggi.empty() ? QString() : registro.messaggi[0].testo;
                    const QString inizio = QString::fromStdString("IL FILE " + file + " NON È LEGGIBILE:\n\n");
                    const QString letti = caso.motivo.empty() ? QString()
                                                              : "\n\nLA FINESTRA MOSTRA I DATI CHE SI SONO POTUTI "
                                                                "LEGGERE: CONTROLLARLI E INSERIRE DI NUOVO GLI ALTRI.";
                    EXPECT_TRUE(testo.startsWith(inizio + QString::fromStdString(caso.motivo) + letti))
                        << testo.toStdString();
                    EXPECT_TRUE(testo.endsWith(QString::fromStdString(
                        "\n\nCON O.K. I NUOVI DATI SONO SALVATI E IL FILE DANNEGGIATO È CONSERVATO COME\n\n" + file +
                        ".danneggiato\n\nNELLA CARTELLA\n\n" + cartella.percorso().string())))
                        << testo.toStdString();
                    CaselleAccettabili(w);
                    if (editor) {
                        Figlio<velto::Linefield>(w, "linefield1")->setTesto("/bin/sh");
                        Figlio<velto::Linefield>(w, "linefield2")->setTesto("/bin/cat");
                    } else if (!caso.motivo.empty()) {
                        EXPECT_EQ(Figlio<velto::Linefield>(w, "lfPresidente")->Testo(),
                                  caso.motivo.starts_with("IL DATO N. 12") ? "" : "Bianchi");
                        EXPECT_EQ(Figlio<velto::Decifield>(w, "dfQuotaFissa")->Valore(), 100);
                    }
                    velto::test::ClicDelMouse(*Figlio<QPushButton>(w, editor ? "cmdOK" : "btnOK"));
                    EXPECT_FALSE(w->isVisible());
                    if (w->isVisible())
                        w->close();
                },
                presentazione);
        });
        principale.PrimaAttivazione();

        EXPECT_EQ(finestre, std::vector<std::string>{editor ? "velto::frmPER_Editor" : "velto::frmPER_Criteri"});
        EXPECT_EQ(registro.messaggi.size(), 1u);
        EXPECT_EQ(LeggiByte(file + ".danneggiato"), caso.byte);
        if (!caso.salvato.empty()) {
            EXPECT_EQ(LeggiByte(file), caso.salvato);
        }
        // What was saved reads whole, and is what is in use.
        velto::FileDanneggiato riletto;
        if (editor) {
            velto::PercorsiProgrammi percorsi;
            EXPECT_TRUE(velto::LeggiPercorsi(percorsi, riletto));
            EXPECT_EQ(percorsi.WordProcessor, Gen.PercorsoWordProcessor);
            EXPECT_EQ(percorsi.Editor, "/bin/cat");
        } else {
            velto::StatoGenerale criteri;
            velto::LeggiCriteri(criteri, riletto);
            EXPECT_TRUE(velto::StessiCriteri(criteri, Gen));
        }
        EXPECT_FALSE(riletto.Danneggiato());
    }
}

// The decimals of the tariff percentages, the fifth criterion, hold 300,
// beyond what their box takes (0 to 10, the range the message names): that
// criterion alone keeps its start-up value. The criteria written after it (the order's opinion and its
// president, the client's expenses with INARCASSA and VAT) are put in use,
// shown by the window, and saved by O.K.
TEST(ImpostazioniDanneggiate, UnCriterioDanneggiatoNonFermaISeguenti) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    Gen = velto::StatoGenerale{};
    const std::string danneggiato =
        "\"CALCOLATA\",\"UNITE\",\"ENTRO100KM\",0\r\n300,0,\"SI\",\"SI\"\r\n"
        "\"SI\",0,0,\"Ing. Giovanni Bianchi\"\r\n\"SI\",\"SI\",\"NO\",\"SI\",\"NO\",2,4,22\r\n";
    ScriviByte("EDITOR.PER", kEditor);
    ScriviByte("CRITERI.PER", danneggiato);
    velto::frmGEN_Main principale;
    ASSERT_TRUE(principale.Carica());
    EXPECT_EQ(Gen.DecimaliTabelle, 0);
    EXPECT_EQ(Gen.StampaParere, "SI");
    EXPECT_EQ(Gen.PresidenteOrdine, "Ing. Giovanni Bianchi");
    EXPECT_EQ(Gen.StampaSpeseAggiuntive, "SI");
    EXPECT_EQ(Gen.ContributoInarcassa, "SI");
    EXPECT_EQ(Gen.ApplicaIVA, "SI");
    EXPECT_EQ(Gen.PercIVA, 22);

    velto::test::AlProssimoModale([&](QWidget* presentazione) {
        velto::test::AttendiAttiva(*presentazione);
        QTest::keyClick(presentazione, Qt::Key_A);
        velto::test::AlProssimoModale(
            [&](QWidget* w) {
                EXPECT_EQ(Figlio<velto::Wholefield>(w, "wholefield1")->Valore(), 0);
                EXPECT_TRUE(Figlio<QCheckBox>(w, "chkStampaParere")->isChecked());
                EXPECT_EQ(Figlio<velto::Linefield>(w, "lfPresidente")->Testo(), "Ing. Giovanni Bianchi");
                EXPECT_TRUE(Figlio<QCheckBox>(w, "chkAggiuntive")->isChecked());
                EXPECT_TRUE(Figlio<QCheckBox>(w, "chkSpese_1")->isChecked());
                EXPECT_FALSE(Figlio<QCheckBox>(w, "chkSpese_2")->isChecked());
                EXPECT_TRUE(Figlio<QCheckBox>(w, "chkSpese_3")->isChecked());
                EXPECT_EQ(Figlio<velto::Decifield>(w, "dfPercentualeAggiuntive_3")->Valore(), 22);
                velto::test::ClicDelMouse(*Figlio<QPushButton>(w, "btnOK"));
            },
            presentazione);
    });
    principale.PrimaAttivazione();

    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_TRUE(registro.messaggi[0].testo.startsWith(
        "IL FILE CRITERI.PER NON È LEGGIBILE:\n\nIL DATO N. 5 (RIGA 2) VALE 300, FUORI DAI LIMITI DA 0 A 10\n\n"
        "LA FINESTRA MOSTRA I DATI CHE SI SONO POTUTI LEGGERE"))
        << registro.messaggi[0].testo.toStdString();
    EXPECT_EQ(LeggiByte("CRITERI.PER.danneggiato"), danneggiato);
    EXPECT_EQ(LeggiByte("CRITERI.PER"), Con(danneggiato, "300,", "0,"));
}

// Closed from its close box, the criteria window saves nothing and keeps
// nothing: the criteria in use are the file's clean ones, and the window
// tells the damaged file again at every opening (before every calculation
// too) until an O.K.
TEST(ImpostazioniDanneggiate, CriteriChiusiSenzaOKRestanoDaConservare) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    Gen = velto::StatoGenerale{};
    const std::string danneggiato = Con(kCriteri, ",22\r\n", ",150\r\n");
    ScriviByte("EDITOR.PER", kEditor);
    ScriviByte("CRITERI.PER", danneggiato);
    velto::frmGEN_Main principale;
    ASSERT_TRUE(principale.Carica());
    velto::test::AlProssimoModale([&](QWidget* presentazione) {
        velto::test::AttendiAttiva(*presentazione);
        QTest::keyClick(presentazione, Qt::Key_A);
        velto::test::AlProssimoModale([](QWidget* criteri) { criteri->close(); }, presentazione);
    });
    principale.PrimaAttivazione();
    EXPECT_EQ(Gen.CriterioCompensi, "ASSEGNATA");
    EXPECT_EQ(Gen.PercIVA, 20);
    EXPECT_EQ(LeggiByte("CRITERI.PER"), danneggiato);
    EXPECT_FALSE(std::filesystem::exists("CRITERI.PER.danneggiato"));

    Gen.CodiceParcella = "PDL";
    velto::test::AlProssimoModale(
        [](QWidget* criteri) { velto::test::ClicDelMouse(*Figlio<QPushButton>(criteri, "btnOK")); });
    velto::Istanza<velto::frmPER_Criteri>().Mostra();
    ASSERT_EQ(registro.messaggi.size(), 2u);
    EXPECT_EQ(registro.messaggi[0].testo, registro.messaggi[1].testo);
    EXPECT_TRUE(registro.messaggi[1].testo.startsWith(
        "IL FILE CRITERI.PER NON È LEGGIBILE:\n\nIL DATO N. 20 (RIGA 4) VALE 150, FUORI DAI LIMITI DA 0 A 100\n\n"
        "LA FINESTRA MOSTRA I DATI CHE SI SONO POTUTI LEGGERE: CONTROLLARLI E INSERIRE DI NUOVO GLI ALTRI."));
    EXPECT_EQ(LeggiByte("CRITERI.PER.danneggiato"), danneggiato);
    EXPECT_EQ(LeggiByte("CRITERI.PER"), Con(kCriteri, ",22\r\n", ",20\r\n"));
}

}  // namespace
