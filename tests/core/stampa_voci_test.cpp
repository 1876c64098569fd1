#include <gtest/gtest.h>

#include <string>

#include "documento_letto.h"
#include "stampa_voci.h"
#include "velto_gen.h"

namespace {

using velto::Gen;

class StampaVoci : public ::testing::Test {
protected:
    void SetUp() override {
        Gen = velto::StatoGenerale{};
        Gen.ModoLire = -1;
        Gen.CanaleDocumento.Apri("OUT.DOC");
    }
    std::string Documento() const { return velto::test::TestoLetto(Gen.CanaleDocumento.byte()); }
};

TEST_F(StampaVoci, BannerDi72Caratteri) {
    EXPECT_EQ(velto::Banner("RIEPILOGO"), "============================== RIEPILOGO ===============================");
    EXPECT_EQ(velto::Banner("TOTALI"), "================================ TOTALI ================================");
    EXPECT_EQ(velto::Banner("COMPENSI ACCESSORI CONGLOBATI (art. 13)"),
              "=============== COMPENSI ACCESSORI CONGLOBATI (art. 13) ================");
}

TEST_F(StampaVoci, ColonnaImporto) {
    struct Caso {
        bool lire;
        const char* tipo;
        const char* testo;
        std::string colonna;
    };
    const Caso casi[] = {
        {true, "ONORARI", "1.234", "L. " + std::string(9, ' ') + "1.234"},
        {false, "ONORARI", "1.234", "€" + std::string(9, ' ') + "1.234"},
        {true, "LAVORI", "1.234", "L. " + std::string(11, ' ') + "1.234"},
        {false, "LAVORI", "1.234,00", "€" + std::string(8, ' ') + "1.234,00"},
        {true, "ALTRO", "1.234", "L. 1.234"},
        {true, "ONORARI", "123.456.789.012", "L. 123.456.789.012"},  // wider than 14: not cut
    };
    for (const Caso& caso : casi) {
        Gen.ModoLire = caso.lire ? -1 : 0;
        EXPECT_EQ(velto::ColonnaImporto(caso.testo, caso.tipo), caso.colonna) << caso.tipo << caso.lire;
    }
}

// The fee column starts at 56; labels of 54 characters or more lose their
// inner blanks and, when still that long, get one blank before the column.
TEST_F(StampaVoci, StampaVoceImporto) {
    const std::string x49(49, 'x');
    struct Caso {
        bool lire;
        std::string voce;
        double importo;
        std::string voceDopo;
        double importoDopo;
        std::string riga;
    };
    const Caso casi[] = {
        {true, "Per PROGETTAZIONE", 12345678.9, "Per PROGETTAZIONE", 12345678,
         "Per PROGETTAZIONE                                      L.     12.345.678\r\n"},
        // 53 characters: kept, two blanks up to column 56.
        {true, "  A B" + std::string(48, 'x'), 500, "  A B" + std::string(48, 'x'), 500,
         "  A B" + std::string(48, 'x') + "  L.            500\r\n"},
        // 54 with an inner blank: "  AB" + 49 x is 53, aligned again.
        {false, "  A B" + x49, 1234.567, "  AB" + x49, 1234.56, "  AB" + x49 + "  \x80      1.234,56\r\n"},
        // 54 with no inner blank: stays 54, one blank, the column ends in 72.
        {true, "  " + std::string(52, 'y'), 7, "  " + std::string(52, 'y'), 7,
         "  " + std::string(52, 'y') + " L.              7\r\n"},
        // 62 compacted to 58: one blank, the column ends in column 76.
        {true, " Per la D.L. " + x49, 1000, " PerlaD.L." + x49, 1000, " PerlaD.L." + x49 + " L.          1.000\r\n"},
    };
    for (const Caso& caso : casi) {
        Gen.CanaleDocumento.Apri("OUT.DOC");
        Gen.ModoLire = caso.lire ? -1 : 0;
        std::string voce = caso.voce;
        double importo = caso.importo;
        velto::StampaVoceImporto(Gen.CanaleDocumento, voce, importo);
        EXPECT_EQ(voce, caso.voceDopo);
        EXPECT_DOUBLE_EQ(importo, caso.importoDopo);
        EXPECT_EQ(Documento(), caso.riga);
    }
}

// A label that is its calculation: under 44 characters the fee column stands
// at 56, from 44 on it follows the label after one blank; the label is never
// compacted, and a line begun by the caller goes on.
TEST_F(StampaVoci, StampaVoceCalcolo) {
    const std::string x43(43, 'x');
    struct Caso {
        bool lire;
        std::string rientro;  // written by the caller first
        std::string voce;
        double importo;
        double importoDopo;
        std::string riga;
    };
    const Caso casi[] = {
        {true, "", "0,1 x 458.378 =", 45837.8, 45837,
         "0,1 x 458.378 =" + std::string(40, ' ') + "L.         45.837\r\n"},
        {true, "", x43, 7, 7, x43 + "            L.              7\r\n"},
        {true, "", x43 + " ", 7, 7, x43 + "  L.              7\r\n"},
        {false, "", "a b " + x43, 141039.389, 141039.38, "a b " + x43 + " \x80    141.039,38\r\n"},
        {true, " ", x43, 1000, 1000, " " + x43 + "           L.          1.000\r\n"},
    };
    for (const Caso& caso : casi) {
        Gen.CanaleDocumento.Apri("OUT.DOC");
        Gen.ModoLire = caso.lire ? -1 : 0;
        Gen.CanaleDocumento.scrivi(caso.rientro);
        double importo = caso.importo;
        velto::StampaVoceCalcolo(Gen.CanaleDocumento, caso.voce, importo);
        EXPECT_DOUBLE_EQ(importo, caso.importoDopo) << caso.voce;
        EXPECT_EQ(Documento(), caso.riga) << caso.voce;
    }
}

TEST_F(StampaVoci, StampaAllineataVirgola) {
    velto::StampaAllineataVirgola("12,50", 40);  // comma in 40: starts in 38
    velto::StampaAllineataVirgola("125", 40);    // ends in 39: starts in 37
    Gen.CanaleDocumento.scrivi("Voce");          // a line in progress ends first
    velto::StampaAllineataVirgola("1.000", 40);
    EXPECT_EQ(Documento(), std::string(37, ' ') + "12,50\r\n" + std::string(36, ' ') + "125\r\n" + "Voce\r\n" +
                               std::string(34, ' ') + "1.000\r\n");
}

TEST_F(StampaVoci, StampaAllineataVirgolaContinuaLaRiga) {
    Gen.CanaleDocumento.scrivi("Voce");
    velto::StampaAllineataVirgola("12,50", 40, true);
    Gen.CanaleDocumento.scrivi(std::string(40, '-'));  // past column 38: a new line
    velto::StampaAllineataVirgola("12,50", 40, true);
    EXPECT_EQ(Documento(), "Voce" + std::string(33, ' ') + "12,50\r\n" + std::string(40, '-') + "\r\n" +
                               std::string(37, ' ') + "12,50\r\n");
}

}  // namespace
