// The lot amounts window: caption by fee code, boxes and emblem by currency.
#include <QLabel>
#include <gtest/gtest.h>

#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmSIC_Importi.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {
namespace {

// For each fee code, Gen.CodiceParcella is set before Carica, so the caption read between Carica
// and Scarica is the one for that code; the expected "SC1" and "SC2" captions end with a space,
// which the comparison keeps.
TEST(frmSIC_Importi, TitoloPerCodice) {
    struct Caso {
        const char* codice;
        const char* titolo;
    };
    const Caso casi[] = {
        {"INC", "INGEGNERE CAPO     : IMPORTI DEI LAVORI NEL LOTTO"},
        {"SC1", "SICUREZZA CANTIERI : IMPORTI DEI LAVORI NEL LOTTO "},
        {"SC2", "SICUREZZA CANTIERI : IMPORTI DEI LAVORI NEL LOTTO "},
    };
    for (const Caso& c : casi) {
        Gen.CodiceParcella = c.codice;
        auto& importi = Istanza<frmSIC_Importi>();
        importi.Carica();
        EXPECT_EQ(importi.windowTitle(), c.titolo);
        importi.Scarica();
    }
}

// The boxes of the currency, the emblem in Euro only; O.K. with the boxes
// untouched gives back exactly the amounts set.
TEST(frmSIC_Importi, CaselleDellaValutaEOK) {
    for (const bool lire : {true, false}) {
        SCOPED_TRACE(lire ? "Lire" : "Euro");
        // Each currency pass starts from a fresh general state; ModoLire is -1 for Lire and 0 for
        // Euro.
        Gen = StatoGenerale{};
        Gen.ModoLire = lire ? -1 : 0;
        Gen.CodiceParcella = "SC2";
        auto& importi = Istanza<frmSIC_Importi>();
        // Lire amounts go in the whole-number boxes and Euro amounts in the decimal boxes, set
        // before the window is shown.
        if (lire) {
            importi.wfImporto1().setValore(125000000);
            importi.wfImporto2().setValore(98000000);
        } else {
            importi.dfImporto1().setValore(64557.11);
            importi.dfImporto2().setValore(0.5);
        }
        test::CatenaDialoghi catena;
        // The chain presses Command1 with nothing typed, checking the shown window first: two
        // boxes per currency, and Image1 only in Euro.
        catena.Premi("frmSIC_Importi", {}, "Command1").Controlla([lire](QWidget& f) {
            EXPECT_EQ(test::Figlio(f, "wfImporto1")->isVisible(), lire);
            EXPECT_EQ(test::Figlio(f, "wfImporto2")->isVisible(), lire);
            EXPECT_EQ(test::Figlio(f, "dfImporto1")->isVisible(), !lire);
            EXPECT_EQ(test::Figlio(f, "dfImporto2")->isVisible(), !lire);
            EXPECT_EQ(test::Figlio(f, "Image1")->isVisible(), !lire);
        });
        // Mostra runs inside Esegui so the chain can drive the open dialog; Rapporto explains any
        // step that did not run.
        catena.Esegui([&importi] { importi.Mostra(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        // Untouched boxes give back the values set, e.g. 64557.11 and 0.5 in Euro.
        EXPECT_EQ(importi.Progetto(), lire ? 125000000 : 64557.11);
        EXPECT_EQ(importi.Esecuzione(), lire ? 98000000 : 0.5);
        importi.Scarica();
    }
}

}  // namespace
}  // namespace velto
