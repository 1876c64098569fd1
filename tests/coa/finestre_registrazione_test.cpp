// The administrative-testing fee reached as the user reaches it: its
// statement from the fee menu, its button of the Euro conversion window.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "documento_letto.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "parcella_atteso.h"
#include "pulsante_conversione.h"
#include "registra_coa.h"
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

// "Calcolo" of the Lire menu runs the whole path: the criteria dialog
// (which finds the criterion meant for testing fees: no warning), the
// statement written whole to OUT_COA.DOC, the word processor started on it.
TEST(RegistraCOA, VoceCalcoloScriveLaParcella) {
    velto::test::CartellaTemporanea cartella;
    velto::Gen = velto::StatoGenerale{};
    velto::RegistraCOA();
    velto::frmGEN_Main principale;
    // A certificate of 50,000,000 Lire under the criterion meant for testing
    // fees, "CALABRIA": 60 % up to 1,500,000,000, multiplier 1.6. Tab. C
    // 0,330029 (see the statement tests): 50,000,000 x 0.330029 x 1.6 =
    // 26,402,320 -> 264,023.20 -> 264.023, in the document handed to the
    // word processor.
    velto::test::ScriviUtenteEssenziale();
    ScriviByte("INT_COA.DAP", "\"Comune di Prova\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_COA.DAP", "3,50000000,2,0,0\r\n0,0,\"\",1\r\n");
    velto::Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
    velto::test::RegistroAvvii registro;
    velto::Gen.ModoLire = -1;
    velto::Gen.CriterioCompensi = "CALABRIA";
    CatenaDialoghi catena;
    catena.Criteri();
    QAction* calcolo = Figlio<QAction>(principale, "PARCELLE_COA_VS");
    catena.EseguiCompleta([calcolo] { calcolo->trigger(); });
    registro.DocumentoAperto("OUT_COA.DOC", "/usr/bin/xdg-open");
    const std::string documento = LeggiDocumento("OUT_COA.DOC");
    EXPECT_NE(documento.find("0,330029% x 50.000.000 x  1.6 "), std::string::npos);
    EXPECT_NE(documento.find("L.        264.023\r\n"), std::string::npos);
}

// The administrative-testing button of the conversion window: 150,000,000
// Lire are 77,468.534.. -> 77468.53 Euro, the advances 1,000,000 Lire
// 516.456.. -> 516.46.
const velto::test::ConversioneDalPulsante kCOA = {
    .registra = velto::RegistraCOA,
    .codice = "COA",
    .pulsante = "cmdConverti_14",
    .didascalia = "COLLAUDO AMMINISTRATIVO",
    .casoLire = "5,150000000,1,10,120\r\n0,1000000,\"\",1\r\n",
    .casoEuro = "5,77468.53,1,10,120\r\n0,516.46,\"\",1\r\n",
    .testata = {"Comune di Roma", "Collaudo", "", ""},
    .euroPrecedente = std::nullopt,
};

using velto::test::PulsanteConversione;
INSTANTIATE_TEST_SUITE_P(COA, PulsanteConversione, ::testing::Values(kCOA));

}  // namespace
