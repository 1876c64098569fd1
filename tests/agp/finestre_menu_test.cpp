// The price-update fee as the menus and the conversion window reach it:
// "Calcolo" through the dispatch to the statement and the word processor,
// and its conversion button to the Euro files. (tests/app checks that its
// items and button are there and enabled.)
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "documento_letto.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "parcella_atteso.h"
#include "pulsante_conversione.h"
#include "registra_agp.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

#include <QAction>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

// "Calcolo" runs the whole path: criteria, statement written whole, word
// processor started on it; an unusable case gives its message and no
// document at all.
TEST(MenuAGP, VoceCalcoloScriveLaParcellaEApreIlWordProcessor) {
    const std::string caso = "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",800000000\r\n0,0,\"\",1\r\n";
    for (const bool leggibile : {true, false}) {
        SCOPED_TRACE(leggibile ? "caso leggibile" : "periodo 6");
        velto::test::CartellaTemporanea cartella;
        velto::test::PreparaCartellaParcella("AGP", true);
        velto::Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        ScriviByte("INP_AGP.DAP", leggibile ? caso : "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"6\",0\r\n");
        velto::test::RegistroAvvii registro;
        velto::RegistraAGP();
        velto::frmGEN_Main principale;
        QAction* voce = Figlio<QAction>(principale, "PARCELLE_AGP_VS");
        velto::Gen.ModoLire = -1;

        CatenaDialoghi catena;
        catena.Criteri();
        if (!leggibile)
            catena.Messaggio(
                "IL FILE INP_AGP.DAP NON È LEGGIBILE:\n\nIL DATO N. 3 (RIGA 1) VALE \"6\", CHE NON È UN "
                "PERIODO DELL'AGGIORNAMENTO PREZZI (3, 4 O 5)");
        catena.EseguiCompleta([voce] { voce->trigger(); });

        if (leggibile) {
            const std::string documento = LeggiDocumento("OUT_AGP.DOC");
            registro.DocumentoAperto("OUT_AGP.DOC", "/usr/bin/xdg-open");
            EXPECT_NE(documento.find("Per l'aggiornamento prezzi relativo a :\r\n"), std::string::npos);
            // 1/a, 800,000,000 Lire: 4.5378043 x 800,000,000 x 0.1 x 0.2 / 100 x
            // 1.3 = 943,863.29 (compensations of CAC.CFG, 30 %).
            EXPECT_NE(documento.find(" 0,2 x 0,1 x 4,5378043% x 800.000.000 x 1,3 ="), std::string::npos);
            EXPECT_NE(documento.find("943.863\r\n"), std::string::npos);
        } else {
            registro.NessunDocumento("OUT_AGP.DOC");
        }
    }
}

// The price-update button of the conversion window: a lotto of 1,000,000
// Lire becomes 516.456.. -> 516.46 Euro.
const velto::test::ConversioneDalPulsante kAGP = {
    .registra = velto::RegistraAGP,
    .codice = "AGP",
    .pulsante = "cmdConverti_0",
    .didascalia = "AGGIORNAMENTO PREZZI",
    .casoLire = "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",1000000\r\n0,0,\"\",1\r\n",
    .casoEuro = "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",516.46\r\n0,0,\"\",1\r\n",
    .testata = {"Comune di Roma", "Strada", "", ""},
    .euroPrecedente = "caso euro precedente",
};

using velto::test::PulsanteConversione;
INSTANTIATE_TEST_SUITE_P(AGP, PulsanteConversione, ::testing::Values(kAGP));

}  // namespace
