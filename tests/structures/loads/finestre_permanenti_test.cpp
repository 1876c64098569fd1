// The permanent-load dialog: the compact and open states, the items its
// panels compute, the presets of the floor window, a panel O.K. that takes no
// refused value, and a cancel (with a panel open too).
#include "catena_dialoghi.h"
#include "controllo_numero.h"
#include "decifield.h"
#include "figlio.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "modale.h"
#include "registro_messaggi.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using velto::frmSTRUTTURE_CarichiPermanenti;
using velto::Istanza;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::Valore;

constexpr const char* kNome = "frmSTRUTTURE_CarichiPermanenti";
constexpr int kCompatta = 3500 / 15;
constexpr int kAperta = 6200 / 15;

bool PannelloAperto(const QWidget& f, int i) {
    return Figlio(f, QString("frmSpecificaCarichi(%1)").arg(i))->isVisible();
}

TEST(frmSTRUTTURE_CarichiPermanenti, LettoSenzaMostrarlo) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiPermanenti>();
    EXPECT_EQ(dialogo.Carico(), "0");
    dialogo.dfCarico(8).setValore(100);
    EXPECT_EQ(dialogo.Carico(), "100");
    EXPECT_FALSE(dialogo.isVisible());
    // Items 6 at 12.5 and 8 at 100: "112,5", which LeggiNumero reads as 112.5.
    dialogo.dfCarico(6).setValore(12.5);
    double letto = 0;
    ASSERT_TRUE(velto::LeggiNumero(dialogo.Carico(), letto));
    EXPECT_EQ(dialogo.Carico(), "112,5");
    EXPECT_EQ(letto, 112.5);
}

// A panel disables O.K., another keeps it disabled, the panel's O.K. enables
// it; the window is 3500 and 6200 twips high.
TEST(frmSTRUTTURE_CarichiPermanenti, StatiCompattoEAperto) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiPermanenti>();
    CatenaDialoghi catena;
    catena.Premi(kNome, {}, "cmdCalcola(1)").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "Carichi permanenti");
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(f.height(), kCompatta);
        EXPECT_EQ(f.width(), 10600 / 15);
        EXPECT_LE(f.frameGeometry().bottom(), 768);
        EXPECT_TRUE(Figlio(f, "OKButton")->isEnabled());
        for (int i = 1; i <= 7; ++i) {
            EXPECT_FALSE(PannelloAperto(f, i));
            EXPECT_EQ(Figlio<QPushButton>(f, QString("cmdCalcola(%1)").arg(i))->text(), "►");
        }
        EXPECT_EQ(Figlio<QPushButton>(f, "OKButton")->palette().color(QPalette::Button), QColor(255, 255, 192));
        for (int i = 2; i <= 5; ++i) EXPECT_TRUE(Figlio<velto::Decifield>(f, QString("dfCarico(%1)").arg(i))->Locked());
        EXPECT_EQ(Figlio<velto::Decifield>(f, "dfCarico(8)")->ValoreMax(), 10000);
    });
    catena.Premi(kNome, {}, "cmdCalcola(2)").Controlla([](QWidget& f) {
        EXPECT_EQ(f.height(), kAperta);
        EXPECT_LE(f.frameGeometry().bottom(), 768);
        EXPECT_TRUE(PannelloAperto(f, 1));
        EXPECT_FALSE(Figlio(f, "OKButton")->isEnabled());
        EXPECT_EQ(Figlio<QGroupBox>(f, "frmSpecificaCarichi(1)")->title(), "NEVE");
    });
    catena.Premi(kNome, {}, "Commando(2)").Controlla([](QWidget& f) {
        EXPECT_TRUE(PannelloAperto(f, 2));
        EXPECT_FALSE(PannelloAperto(f, 1));
        EXPECT_FALSE(Figlio(f, "OKButton")->isEnabled());
        EXPECT_EQ(Figlio<QPushButton>(f, "Commando(2)")->palette().color(QPalette::Button), QColor(255, 255, 192));
    });
    catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_EQ(f.height(), kCompatta);
        EXPECT_FALSE(PannelloAperto(f, 2));
        EXPECT_TRUE(Figlio(f, "OKButton")->isEnabled());
    });
    catena.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(dialogo.TipodiUscita(), -1);
    EXPECT_FALSE(dialogo.isVisible());
}

// Each panel's O.K. writes its item from the options and boxes; the working
// of each figure is in carichi_permanenti_test.cpp.
TEST(frmSTRUTTURE_CarichiPermanenti, VociCalcolate) {
    struct Caso {
        int voce;
        velto::test::Valori valori;
        double atteso;
    };
    const Caso casi[] = {
        {1, {{"optNeve(2)", true}, {"dfAltezza", "1000"}, {"dfInclinazione", "30"}}, 123},
        {2, {{"optManto(1)", true}}, 130},
        {3, {{"optMassetto(0)", true}, {"dfMassetto(0)", "5"}}, 120},
        {3, {{"optMassetto(3)", true}, {"dfMassetto(3)", "7,5"}}, 30},
        {4, {{"optSoffitto(0)", true}}, 30},
        {4, {{"optSoffitto(1)", true}}, 18},
        {5, {{"optTramezzi(1)", true}, {"dfTramezzi(3)", "20"}, {"dfTramezzi(4)", "50"}}, 178},
        {6, {{"optImper(1)", true}}, 10},
        {7, {{"optPAV(15)", true}}, 270},
        {7, {{"optPAV(13)", true}, {"dfPavimento", "55,5"}}, 55},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.voce);
        auto& dialogo = Istanza<frmSTRUTTURE_CarichiPermanenti>();
        dialogo.Scarica();
        const QString n = QString::number(caso.voce);
        CatenaDialoghi catena;
        catena.Premi(kNome, {}, "cmdCalcola(" + n + ")");
        catena.Premi(kNome, caso.valori, "Commando(" + n + ")");
        catena.Premi(kNome, {}, "OKButton");
        catena.Esegui([&] { dialogo.Mostra(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(dialogo.dfCarico(caso.voce).Valore(), caso.atteso);
    }
}

// The shown boxes follow the option: one screed box at a time.
TEST(frmSTRUTTURE_CarichiPermanenti, CaselleDellOpzione) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiPermanenti>();
    CatenaDialoghi catena;
    catena.Premi(kNome, {}, "cmdCalcola(3)");
    catena.Premi(kNome, {{"optMassetto(4)", true}}, "Commando(3)").Controlla([](QWidget& f) {
        for (int j = 0; j <= 4; ++j) EXPECT_TRUE(Figlio(f, QString("dfMassetto(%1)").arg(j))->isVisible());
    });
    catena.Premi(kNome, {}, "cmdCalcola(3)");
    catena.Premi(kNome, {}, "Commando(3)").Controlla([](QWidget& f) {
        for (int j = 0; j <= 3; ++j) EXPECT_FALSE(Figlio(f, QString("dfMassetto(%1)").arg(j))->isVisible());
        EXPECT_TRUE(Figlio(f, "dfMassetto(4)")->isVisible());
        EXPECT_TRUE(Figlio(f, "lblMassetto1")->isVisible());
        EXPECT_FALSE(Figlio(f, "lblMassetto0")->isVisible());
    });
    catena.Premi(kNome, {}, "OKButton");
    catena.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

// An area of 0 is refused by its box: the panel's O.K. computes nothing.
TEST(frmSTRUTTURE_CarichiPermanenti, AreaRifiutata) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiPermanenti>();
    dialogo.dfCarico(5).setValore(40);
    CatenaDialoghi catena;
    catena.Premi(kNome, {}, "cmdCalcola(5)");
    catena.Premi(kNome, {{"optTramezzi(1)", true}, {"dfTramezzi(3)", "20"}, {"dfTramezzi(4)", "0"}}, "Commando(5)");
    catena.Messaggio("");
    catena.Premi(kNome, {}, "Commando(5)").Controlla([](QWidget& f) {
        EXPECT_TRUE(PannelloAperto(f, 5));
        EXPECT_EQ(Valore(f, "dfCarico(5)"), 40);
    });
    catena.Messaggio("");
    catena.Premi(kNome, {{"dfTramezzi(4)", "50"}}, "Commando(5)");
    catena.Premi(kNome, {}, "OKButton");
    catena.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(dialogo.dfCarico(5).Valore(), 178);
}

// Esc with a panel open closes the panel without computing; the next Esc
// cancels the dialog, whose next showing has the values it had when shown,
// the preset of item 8 included.
TEST(frmSTRUTTURE_CarichiPermanenti, ChiusuraAnnulla) {
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "close");
        auto& dialogo = Istanza<frmSTRUTTURE_CarichiPermanenti>();
        dialogo.Scarica();
        dialogo.dfCarico(8).setValore(100);
        CatenaDialoghi catena;
        catena.Premi(kNome, {{"dfCarico(1)", "7"}}, "cmdCalcola(7)");
        if (esc)
            catena.Esc(kNome, {{"optPAV(12)", true}});
        else
            catena.Chiudi(kNome, {{"optPAV(12)", true}});
        catena.Controlla([](QWidget& f) { EXPECT_TRUE(PannelloAperto(f, 7)); });
        if (esc)
            catena.Esc(kNome, {{"dfCarico(8)", "300"}});
        else
            catena.Chiudi(kNome, {{"dfCarico(8)", "300"}});
        catena.Controlla([](QWidget& f) {
            EXPECT_EQ(f.height(), kCompatta);
            EXPECT_FALSE(PannelloAperto(f, 7));
            EXPECT_TRUE(Figlio(f, "OKButton")->isEnabled());
            EXPECT_EQ(Valore(f, "dfCarico(7)"), 0);
        });
        catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "dfCarico(1)"), 0);
            EXPECT_EQ(Valore(f, "dfCarico(8)"), 100);
            EXPECT_FALSE(velto::test::Spuntata(f, "optPAV(12)"));
        });
        catena.Esegui([&] {
            dialogo.Mostra();
            EXPECT_EQ(dialogo.TipodiUscita(), 0);
            EXPECT_EQ(dialogo.Carico(), "100");
            dialogo.Mostra();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(dialogo.TipodiUscita(), -1);
    }
}

// Items 2 to 5, which only their ► button fills, look read-only when the
// focus comes, by a click or by Tab: the background of a read-only box, not
// green; a key typed says what fills the item and changes nothing. Item 1,
// which takes typing, turns green.
TEST(frmSTRUTTURE_CarichiPermanenti, VociDelPulsanteSoloInLettura) {
    velto::test::RegistroMessaggi registro;
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiPermanenti>();
    dialogo.Scarica();
    dialogo.MostraNonModale();
    velto::test::AttendiAttiva(dialogo);
    const auto casella = [&](int i) {
        return Figlio<QLineEdit>(Figlio(dialogo, QString("dfCarico(%1)").arg(i)), "txtBase");
    };
    // The colour painted inside the box, right of its figure.
    const auto sfondo = [](QLineEdit* c) { return c->grab().toImage().pixelColor(c->width() - 5, c->height() / 2); };
    const QColor solaLettura = casella(2)->palette().color(QPalette::Window);
    QTest::mouseClick(casella(1), Qt::LeftButton);
    EXPECT_EQ(sfondo(casella(1)), QColor(0, 255, 0));
    for (int i = 2; i <= 5; ++i) {
        SCOPED_TRACE(i);
        QTest::mouseClick(casella(i), Qt::LeftButton);
        ASSERT_TRUE(casella(i)->hasFocus());
        EXPECT_EQ(sfondo(casella(i)), solaLettura);
        QTest::keyClicks(casella(i), "50");
        EXPECT_EQ(casella(i)->text(), "0");
        ASSERT_EQ(registro.messaggi.size(), 2u);
        EXPECT_EQ(registro.messaggi[0].testo,
                  "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL VALORE SI CALCOLA CON IL PULSANTE ► ACCANTO.");
        registro.messaggi.clear();
    }
    // Tab round the window stops on the four items too, drawn the same.
    QTest::mouseClick(casella(1), Qt::LeftButton);
    int bloccate = 0;
    for (int passo = 0; passo < 20; ++passo) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* fuoco = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (fuoco && fuoco->isReadOnly()) {
            ++bloccate;
            EXPECT_EQ(sfondo(fuoco), solaLettura) << fuoco->parentWidget()->objectName().toStdString();
        }
    }
    EXPECT_GE(bloccate, 4);
    EXPECT_TRUE(registro.messaggi.empty());
    dialogo.Scarica();
}

}  // namespace
