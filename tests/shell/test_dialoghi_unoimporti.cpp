// One-amount dialog: the box of the currency mode, O.K. that only hides, a
// refused value that never reaches the caller, the close box.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "finestra.h"
#include "frmGEN_UNOIMPORTI.h"
#include "modale.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QLabel>
#include <gtest/gtest.h>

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

}  // namespace
