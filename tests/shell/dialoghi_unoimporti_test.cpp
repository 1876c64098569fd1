// One-amount dialog: the box of the currency mode, O.K. that only hides, a
// refused value that never reaches the caller, the close box.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "finestra.h"
#include "frmGEN_Acconti.h"
#include "frmGEN_Classe.h"
#include "frmGEN_UNOIMPORTI.h"
#include "modale.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "modale.h"
#include "registro_messaggi.h"

namespace {

using velto::frmGEN_UNOIMPORTI;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

TEST(frmGEN_UNOIMPORTI, CasellaDellaValutaOKNascondeEConservaIlValore) {
    struct Caso {
        int modoLire;
        const char* casella;  // the box the user types into
        const char* digitato;
        double valore;
    };
    for (const Caso caso : {Caso{-1, "Wholefield1", "1500000", 1500000}, Caso{0, "Decifield1", "1234,56", 1234.56}}) {
        SCOPED_TRACE(caso.casella);
        velto::Gen.ModoLire = caso.modoLire;
        frmGEN_UNOIMPORTI importo;
        importo.setWindowTitle("PREZZO AGGIORNATO");
        importo.Label11().setText("1/a");
        CatenaDialoghi catena;
        catena.Premi("frmGEN_UNOIMPORTI", {{caso.casella, caso.digitato}}, "cmdOK")
            .Controlla([&](QWidget& finestra) {
                const bool lire = caso.modoLire != 0;
                EXPECT_EQ(Figlio<QWidget>(finestra, "Wholefield1")->isVisible(), lire);
                EXPECT_EQ(Figlio<QWidget>(finestra, "Decifield1")->isVisible(), !lire);
                EXPECT_EQ(Figlio<QWidget>(finestra, "Image1")->isVisible(), !lire);
                EXPECT_EQ(Figlio<QLabel>(finestra, "Label1")->text(), "CLASSE/CATEGORIA");
                EXPECT_EQ(Figlio<QLabel>(finestra, "Label2")->text(), "TARIFFA");
                EXPECT_EQ(Figlio<QLabel>(finestra, "Label11")->text(), "1/a");
            })
            // Shown again while only hidden: the value is still there.
            .Premi("frmGEN_UNOIMPORTI", {}, "cmdOK")
            .Controlla([&](QWidget& finestra) {
                EXPECT_EQ(Figlio<QWidget>(finestra, caso.casella)->property("Valore").toDouble(), caso.valore);
            });
        catena.Esegui([&] {
            importo.Mostra();
            EXPECT_EQ(importo.TipodiUscita(), -1);
            EXPECT_TRUE(importo.Caricata());
            EXPECT_FALSE(importo.isVisible());
            EXPECT_EQ(caso.modoLire ? importo.Wholefield1().Valore() : importo.Decifield1().Valore(), caso.valore);
            importo.Mostra();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(importo.Decifield1().ValoreMin(), 0);
        EXPECT_EQ(importo.Decifield1().NumeroCifreDecimali(), 2);
        // Unloaded by the caller: the next load starts from 0.
        importo.Scarica();
        EXPECT_EQ(importo.Wholefield1().Valore(), 0);
        EXPECT_EQ(importo.Decifield1().Valore(), 0);
    }
}

// An amount box is one line high in either currency, whatever stands
// beside it (the Euro sign is taller than a line).
TEST(frmGEN_UNOIMPORTI, CaselleDegliImportiAltezzaDiUnaRiga) {
    velto::Gen.CodiceParcella = "AGP";  // the class window asks for the amount
    const std::pair<velto::Finestra*, QString> finestre[] = {
        {&velto::Istanza<frmGEN_UNOIMPORTI>(), "1"},
        {&velto::Istanza<velto::frmGEN_Acconti>(), "AccontiRicevuti"},
        {&velto::Istanza<velto::frmGEN_Classe>(), "Importo"},
    };
    for (const auto& voce : finestre) {
        velto::Finestra& f = *voce.first;
        for (const int lire : {-1, 0}) {
            velto::Gen.ModoLire = lire;
            const QString nome =
                voce.second == "1" ? (lire ? "Wholefield1" : "Decifield1") : (lire ? "wf" : "df") + voce.second;
            SCOPED_TRACE(nome.toStdString());
            f.Carica();
            f.show();
            QApplication::processEvents();
            auto* casella = Figlio<QWidget>(f, nome);
            ASSERT_TRUE(casella->isVisible());
            EXPECT_EQ(casella->height(), casella->sizeHint().height());
            f.Scarica();
        }
    }
}

TEST(frmGEN_UNOIMPORTI, ValoreRifiutatoTieneApertaLaFinestraChiusuraDaZero) {
    velto::Gen.ModoLire = 0;
    auto& importo = velto::Istanza<frmGEN_UNOIMPORTI>();
    CatenaDialoghi catena;
    // Below the box's minimum: leaving the box for O.K. gives the refusal,
    // O.K. keeps the window open; the user closes it.
    catena.Premi("frmGEN_UNOIMPORTI", {{"Decifield1", -5.0}}, "cmdOK")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("Negativo !")
        .Chiudi("frmGEN_UNOIMPORTI")
        .Esc("frmGEN_UNOIMPORTI");
    catena.Esegui([&] {
        importo.Mostra();
        EXPECT_EQ(importo.TipodiUscita(), 0);
        EXPECT_FALSE(importo.Caricata());
        importo.Mostra();
        EXPECT_EQ(importo.TipodiUscita(), 0);
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

// A stray Esc typed in the amount box is a key the box refuses with its own
// message: the window stays, with what was typed. Esc with the focus on O.K.
// ends it as the close box does.
TEST(frmGEN_UNOIMPORTI, EscNellaCasellaNonChiudeLaFinestra) {
    velto::Gen.ModoLire = -1;
    velto::test::RegistroMessaggi registro;
    frmGEN_UNOIMPORTI importo;
    velto::test::AlProssimoModale([&](QWidget*) {
        velto::test::AttendiAttiva(importo);
        auto* casella = importo.Wholefield1().findChild<QLineEdit*>();
        casella->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(casella, "1500");
        QTest::keyClick(casella, Qt::Key_Escape);
        EXPECT_TRUE(importo.isVisible());
        EXPECT_EQ(casella->text(), "1.500");
        EXPECT_EQ(registro.messaggi.size(), 1u);
        for (const auto& m : registro.messaggi) {
            EXPECT_EQ(m.testo, "INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ");
            EXPECT_EQ(m.titolo, " ATTENZIONE ");
        }
        velto::test::PremiEsc(importo);
    });
    importo.Mostra();
    EXPECT_EQ(importo.TipodiUscita(), 0);
    EXPECT_FALSE(importo.Caricata());
}

// O.K. by its access key leaves the box first, as a click or Tab does: the
// caller gets the value the box shows, and a refused value keeps the window
// open with the box's message.
TEST(frmGEN_UNOIMPORTI, AltOLasciaLaCasellaPrimaDiConfermare) {
    struct Caso {
        int modoLire;
        const char* casella;
        double prima;
        const char* tasti;  // typed over the box's text; \b is Backspace
        double valore;      // the caller's value, -1 when refused
    };
    const Caso casi[] = {
        {-1, "Wholefield1", 0, "1234\b\b\b\b", 0},  // typed, then erased
        {0, "Decifield1", 7, "-0", 0},
        {0, "Decifield1", 7, "-5", -1},  // below the box's minimum
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.casella) + " " + caso.tasti);
        velto::Gen.ModoLire = caso.modoLire;
        velto::test::RegistroMessaggi registro;
        frmGEN_UNOIMPORTI importo;
        auto& controllo =
            caso.modoLire ? static_cast<velto::ControlloNumerico&>(importo.Wholefield1()) : importo.Decifield1();
        controllo.setValore(caso.prima);
        velto::test::AlProssimoModale([&](QWidget*) {
            importo.activateWindow();
            QApplication::setActiveWindow(&importo);  // as the window system does
            auto* casella = controllo.findChild<QLineEdit*>();
            casella->setFocus(Qt::TabFocusReason);
            casella->selectAll();
            for (const char tasto : std::string(caso.tasti)) {
                if (tasto == '\b')
                    QTest::keyClick(casella, Qt::Key_Backspace);
                else
                    QTest::keyClick(casella, tasto);
            }
            QTest::keyClick(casella, Qt::Key_O, Qt::AltModifier);
            if (caso.valore >= 0)
                return;
            QTest::qWait(200);  // longer than an access key's press
            EXPECT_TRUE(importo.isVisible());
            EXPECT_TRUE(casella->hasFocus());
            importo.close();
        });
        importo.Mostra();
        if (caso.valore >= 0) {
            EXPECT_EQ(importo.TipodiUscita(), -1);
            EXPECT_EQ(controllo.Valore(), caso.valore);
            EXPECT_TRUE(registro.messaggi.empty());
        } else {
            EXPECT_EQ(importo.TipodiUscita(), 0);
            ASSERT_EQ(registro.messaggi.size(), 1u);
            EXPECT_EQ(registro.messaggi[0].testo, "Negativo !");
        }
    }
}

}  // namespace
