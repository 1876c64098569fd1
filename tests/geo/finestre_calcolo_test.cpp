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

// Past the last amount (5,000,000,000) subclass 1 keeps falling as from
// 1,000,000,000 (1,5 %) to 5,000,000,000 (1 %), 0,5 every 4,000,000,000: at
// 6,000,000,000 it is 0,875 % and the statement is written; it reaches 0 at
// 13,000,000,000, and at 14,000,000,000 (-0,125 %) the statement is refused
// naming GEO.CFG, with no document. The file itself reads for both.
TEST_F(CalcoloGEO, PercentualeSottoZeroOltreLUltimoImporto) {
    const struct {
        const char* progetto;
        bool scritta;
    } casi[] = {{"6000000000", true}, {"14000000000", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.progetto);
        registro.messaggi.clear();
        registro.avvii.clear();
        std::filesystem::remove("OUT_GEO.DOC");
        ScriviByte("INP_GEO.DAP", "\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n1\r\n\"1\",\"1\"," + std::string(c.progetto) +
                                      ",0,\"T\",\"\"\r\n0\r\n");
        Calcola();
        if (c.scritta) {
            EXPECT_TRUE(registro.messaggi.empty());
            registro.DocumentoAperto("OUT_GEO.DOC");
            EXPECT_NE(LeggiDocumento("OUT_GEO.DOC").find(" % Prog.  = 0,875%"), std::string::npos);
        } else {
            ASSERT_EQ(registro.messaggi.size(), 1u);
            EXPECT_EQ(registro.messaggi[0].testo.toStdString(),
                      "IL FILE GEO.CFG NON È LEGGIBILE:\n\nOLTRE L'ULTIMO IMPORTO DELLA TABELLA LA PERCENTUALE DEL "
                      "PERIODO 1 E DELLA SOTTOCLASSE 1 SCENDEREBBE SOTTO ZERO");
            registro.NessunDocumento("OUT_GEO.DOC");
        }
    }
}

}  // namespace
}  // namespace velto
