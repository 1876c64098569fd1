// The lot amounts window: caption by fee code, boxes and emblem by currency.
#include <QLabel>
#include <gtest/gtest.h>

#include "decifield.h"
#include "figlio.h"
#include "frmSIC_Importi.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {
namespace {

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

}  // namespace
}  // namespace velto
