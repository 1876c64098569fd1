// The seismic and fill dialogs: their start state, the options read with and
// without a showing, the plank that must fit, and a cancel that leaves the
// choices the dialog had when shown.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmSTRUTTURE_CarichiRiempimento.h"
#include "frmSTRUTTURE_CarichiSismici.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using velto::Istanza;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::Spuntata;

constexpr const char* kSismici = "frmSTRUTTURE_CarichiSismici";
constexpr const char* kRiempimento = "frmSTRUTTURE_CarichiRiempimento";

void EntraNelloSchermo(const QWidget& f) {
    EXPECT_LE(f.frameGeometry().width(), 1024);
    EXPECT_LE(f.frameGeometry().height(), 768);
}

TEST(frmSTRUTTURE_CarichiSismici, LettaSenzaMostrarla) {
    auto& dialogo = Istanza<velto::frmSTRUTTURE_CarichiSismici>();
    EXPECT_TRUE(dialogo.Option3().isChecked());
    EXPECT_TRUE(dialogo.Option4().isChecked());
    EXPECT_FALSE(dialogo.Option1().isChecked() || dialogo.Option2().isChecked() || dialogo.Option5().isChecked() ||
                 dialogo.Option6().isChecked());
    EXPECT_FALSE(dialogo.isVisible());
}

TEST(frmSTRUTTURE_CarichiSismici, SceltePerDueAperture) {
    auto& dialogo = Istanza<velto::frmSTRUTTURE_CarichiSismici>();
    CatenaDialoghi catena;
    catena.Premi(kSismici, {{"Option1", true}, {"Option6", true}}, "OKButton").Controlla([](QWidget& f) {
        EntraNelloSchermo(f);
        EXPECT_EQ(f.windowTitle(), "Azioni sismiche");
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(), "Coefficiente di protezione sismica I");
        EXPECT_EQ(Figlio<QRadioButton>(f, "Option3")->text(), "Opere normali  I= 1,0");
        EXPECT_TRUE(Spuntata(f, "Option3"));
        EXPECT_TRUE(Spuntata(f, "Option4"));
    });
    // Esc: the choices go back to Option1 and Option6.
    catena.Esc(kSismici, {{"Option2", true}, {"Option5", true}});
    catena.Premi(kSismici, {}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_TRUE(Spuntata(f, "Option1"));
        EXPECT_TRUE(Spuntata(f, "Option6"));
    });
    catena.Esegui([&] {
        dialogo.Mostra();
        dialogo.Mostra();
        EXPECT_EQ(dialogo.TipodiUscita(), 0);
        dialogo.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_TRUE(dialogo.Option1().isChecked());
    EXPECT_TRUE(dialogo.Option6().isChecked());
    EXPECT_FALSE(dialogo.Option2().isChecked());
}

TEST(frmSTRUTTURE_CarichiRiempimento, AlCaricamento) {
    auto& dialogo = Istanza<velto::frmSTRUTTURE_CarichiRiempimento>();
    QComboBox& elenco = dialogo.cmbTavellone();
    ASSERT_EQ(elenco.count(), 37);
    EXPECT_EQ(elenco.itemText(20), "90 x 8");
    EXPECT_EQ(elenco.currentText(), "90 x 8");
    EXPECT_EQ(elenco.toolTip(), "I tipi di tavelloni sono individuati da Lunghezza x Altezza");
    EXPECT_TRUE(dialogo.Option1().isChecked());
    for (velto::Decifield* densita : {&dialogo.dfCLS_1(), &dialogo.dfCLS_2()}) {
        EXPECT_EQ(densita->Valore(), 800);
        EXPECT_EQ(densita->ValoreMin(), 0);
        EXPECT_EQ(densita->ValoreMax(), 2400);
    }
    CatenaDialoghi catena;
    catena.Premi(kRiempimento, {}, "OKButton").Controlla([](QWidget& f) {
        EntraNelloSchermo(f);
        EXPECT_EQ(f.windowTitle(), "Calcolo del carico ripartito dovuto al riempimento");
        EXPECT_FALSE(Figlio(f, "Frame1")->isVisible());
        EXPECT_FALSE(Figlio(f, "Frame2")->isVisible());
    });
    catena.Premi(kRiempimento, {{"Option2", true}}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_FALSE(Figlio(f, "Frame1")->isVisible());
    });
    catena.Premi(kRiempimento, {}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_TRUE(Figlio(f, "Frame1")->isVisible());
        EXPECT_FALSE(Figlio(f, "Frame2")->isVisible());
    });
    catena.Esegui([&] {
        dialogo.Mostra();
        dialogo.Mostra();
        dialogo.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    // The callers unload it: the next load starts afresh.
    dialogo.Scarica();
    EXPECT_TRUE(dialogo.Option1().isChecked());
}

// "90 x 8" with 8 and 90 passes; 7.5 gives the height message, 80 the width
// message, the dialog stays and the list takes the focus.
TEST(frmSTRUTTURE_CarichiRiempimento, TavelloneCheNonEntra) {
    struct Caso {
        double altezza, larghezza;
        const char* messaggio;  // none: the dialog hides
    };
    const Caso casi[] = {{8, 90, nullptr},
                         {7.5, 90, "L'ALTEZZA DEL TAVELLONE SUPERA QUELLA A DISPOSIZIONE !"},
                         {8, 80, "LA LARGHEZZA DEL TAVELLONE SUPERA QUELLA A DISPOSIZIONE !"},
                         {7.5, 80, "L'ALTEZZA DEL TAVELLONE SUPERA QUELLA A DISPOSIZIONE !"}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.altezza) + " " + std::to_string(caso.larghezza));
        auto& dialogo = Istanza<velto::frmSTRUTTURE_CarichiRiempimento>();
        dialogo.Scarica();
        dialogo.AltezzaMassima(caso.altezza);
        dialogo.Larghezza(caso.larghezza);
        CatenaDialoghi catena;
        catena.Premi(kRiempimento, {{"Option3", true}, {"cmbTavellone", "90 x 8"}}, "OKButton");
        if (caso.messaggio) {
            catena.Messaggio(caso.messaggio);
            catena.Premi(kRiempimento, {{"Option1", true}}, "OKButton").Controlla([](QWidget& f) {
                EXPECT_EQ(f.focusWidget(), Figlio(f, "cmbTavellone"));
            });
        }
        catena.Esegui([&] { dialogo.Mostra(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        if (caso.messaggio) {
            ASSERT_EQ(catena.Messaggi().size(), 1u);
            EXPECT_EQ(catena.Messaggi()[0].titolo, "  ATTENZIONE !! ");
            EXPECT_EQ(catena.Messaggi()[0].icona, velto::Icona::Informazione);
            EXPECT_EQ(catena.Messaggi()[0].pulsanti, velto::Pulsanti::OK);
        } else {
            EXPECT_TRUE(catena.Messaggi().empty());
            EXPECT_TRUE(dialogo.Option3().isChecked());
        }
        EXPECT_EQ(dialogo.TipodiUscita(), -1);
    }
}

TEST(frmSTRUTTURE_CarichiRiempimento, ChiusuraAnnulla) {
    auto& dialogo = Istanza<velto::frmSTRUTTURE_CarichiRiempimento>();
    dialogo.Option2().setChecked(true);
    CatenaDialoghi catena;
    catena.Chiudi(kRiempimento, {{"Option3", true}, {"cmbTavellone", "150 x 10"}, {"dfCLS_2", "1000"}});
    catena.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(dialogo.TipodiUscita(), 0);
    EXPECT_TRUE(dialogo.Option2().isChecked());
    EXPECT_FALSE(dialogo.Option3().isChecked());
    EXPECT_EQ(dialogo.cmbTavellone().currentText(), "90 x 8");
    EXPECT_EQ(dialogo.dfCLS_2().Valore(), 800);
}

}  // namespace
