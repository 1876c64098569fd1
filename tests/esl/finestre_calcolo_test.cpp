// The statement of a public-works design case asked for from the menu: the
// dispatch opens the document, shows the criteria, runs the registered
// calculation with its running total and hands the document to the word
// processor, or, when the case does not read, says why and hands over
// nothing.
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "dispatch_parcelle.h"
#include "modale.h"
#include "parcella_atteso.h"
#include "registra_esl.h"
#include "registro_messaggi.h"

namespace velto::test {
namespace {

const std::string kCaso = "\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",200000000,180000000\r\n\"l\",\"\",0\r\n\"NO\",0\r\n";

class CalcoloESL : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraESL();
        PreparaCartellaParcella("ESL", true);
        Gen.PercorsoWordProcessor = "/usr/bin/wp";
        // The criterion that suits the fee kind: no warning before the calculation.
        Gen.CriterioCompensi = "ASSEGNATA";
        Gen.PercCompensiAssegnata = 0;
    }
    // The criteria window before the calculation, closed from its close box.
    static void Calcola() {
        AlProssimoModale([](QWidget* criteri) { criteri->close(); });
        CalcolaParcella();
    }
    CartellaTemporanea cartella;
    RegistroMessaggi registro;
};

// Works direction l (0,32) on 180,000,000 at the percentage of the design
// amount (kind "NORMALE"), 200,000,000: 8,456384% (6 decimals); k 1:
// 180,000,000 x 8.456384 x 0.32 / 100 = 4,870,877.18.. -> 4,870,877, at
// column 56.
TEST_F(CalcoloESL, DocumentoAlWordProcessor) {
    ScriviByte("INP_ESL.DAP", kCaso + "0,0,\"\",1\r\n");
    Calcola();
    for (const auto& m : registro.messaggi) ADD_FAILURE() << m.testo.toStdString();
    ASSERT_EQ(registro.avvii.size(), 1u);
    EXPECT_EQ(registro.avvii[0].argomenti, QStringList{"OUT_ESL.DOC"});
    EXPECT_EQ(Gen.ValoreAppoggio, 4870877);  // the running total, the one fee
    const std::string voce = " 0,32 x 8,456384% x 180.000.000 =";
    EXPECT_NE(LeggiDocumento("OUT_ESL.DOC").find(voce + std::string(55 - voce.size(), ' ') + "L.      4.870.877\r\n"),
              std::string::npos);
}

// A case cut short: the message names its file, no document.
TEST_F(CalcoloESL, CasoTroncatoNessunDocumento) {
    ScriviByte("INP_ESL.DAP", kCaso.substr(0, kCaso.rfind("\"NO\",0")));
    Calcola();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_TRUE(registro.messaggi[0].testo.contains("INP_ESL.DAP")) << registro.messaggi[0].testo.toStdString();
    EXPECT_TRUE(registro.avvii.empty());
    EXPECT_FALSE(std::filesystem::exists("OUT_ESL.DOC"));
}

}  // namespace
}  // namespace velto::test
