// The statement of a geotechnical case asked for from the menu: the dispatch
// opens the document, shows the criteria, runs the registered calculation
// and hands the document to the word processor, or, when the case cannot be
// priced, says why and hands over nothing.
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "dispatch_parcelle.h"
#include "modale.h"
#include "parcella_atteso.h"
#include "registra_geo.h"
#include "registro_messaggi.h"
#include "tariffa_geo_prova.h"

namespace velto {
namespace {

using test::LeggiDocumento;
using test::ScriviByte;

const std::string kCaso = "\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n1\r\n\"1\",\"1\",100000000,0,\"T\",\"\"\r\n0\r\n";

class CalcoloGEO : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraGEO();
        test::PreparaCartellaParcella("GEO", true);
        Gen.PercorsoWordProcessor = "/usr/bin/wp";
        ScriviByte("GEO.CFG", test::TariffaGEOProva(1));
    }
    // The criteria window before the calculation, closed from its close box.
    static void Calcola() {
        test::AlProssimoModale([](QWidget* criteri) { criteri->close(); });
        CalcolaParcella();
    }
    test::CartellaTemporanea cartella;
    test::RegistroMessaggi registro;
};

TEST_F(CalcoloGEO, DocumentoAlWordProcessor) {
    ScriviByte("INP_GEO.DAP", kCaso);
    Calcola();
    EXPECT_TRUE(registro.messaggi.empty());
    registro.DocumentoAperto("OUT_GEO.DOC");
    EXPECT_NE(
        LeggiDocumento("OUT_GEO.DOC").find(" 0,8 x 2% x 100.000.000 x 1,3 =                        L.      2.080.000"),
        std::string::npos);
}

// A case that does not read, GEO.CFG missing, a period GEO.CFG does not
// price: the message names the file, and no document is written or opened.
TEST_F(CalcoloGEO, NessunDocumentoDaCioCheNonSiCalcola) {
    const struct {
        std::string caso;
        bool tabella;
        const char* nominato;
    } casi[] = {
        {"\"NORMALE\",\"NO\"\r\n1,1\r\n", true, "INP_GEO.DAP"},
        {kCaso, false, "GEO.CFG"},
        {"\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n3\r\n\"1\",\"3\",100000000,0,\"T\",\"\"\r\n0\r\n", true, "GEO.CFG"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nominato);
        registro.messaggi.clear();
        ScriviByte("INP_GEO.DAP", c.caso);
        if (!c.tabella)
            std::filesystem::remove("GEO.CFG");
        Calcola();
        ASSERT_EQ(registro.messaggi.size(), 1u);
        EXPECT_TRUE(registro.messaggi[0].testo.contains(c.nominato)) << registro.messaggi[0].testo.toStdString();
        registro.NessunDocumento("OUT_GEO.DOC");
        ScriviByte("GEO.CFG", test::TariffaGEOProva(1));
    }
}

}  // namespace
}  // namespace velto
