#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "avvisi_esempio.h"
#include "cartella_temporanea.h"
#include "compensi_accessori.h"
#include "documento_letto.h"
#include "errore_file.h"
#include "esempi_distribuiti.h"
#include "righe_in_piu.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::ScriviByte;

const std::string kBanner = "=============== COMPENSI ACCESSORI CONGLOBATI (art. 13) ================\r\n";

// Rows: 100,000,000 -> 20 %, 500,000,000 -> 10 %, 1,000,000,000 -> 5 %.
const std::string kTabella = "3,\"prova\"\r\n100000000,20,\"a\"\r\n500000000,10,\"b\"\r\n1000000000,5,\"c\"\r\n";

class CompensiAccessori : public ::testing::Test {
protected:
    void SetUp() override {
        Gen = velto::StatoGenerale{};
        Gen.ModoLire = -1;
        Gen.CanaleDocumento.Apri("OUT.DOC");
    }
    std::string Documento() const { return velto::test::TestoLetto(Gen.CanaleDocumento.byte()); }

    velto::test::CartellaTemporanea cartella_;
};

TEST_F(CompensiAccessori, PercentualeDellaTabella) {
    ScriviByte("CAC.CFG", kTabella);
    struct Caso {
        double importo, perc, importoDopo;
    };
    const Caso casi[] = {
        {50000000, 20, 50000000},    // at or below the first row
        {100000000, 20, 100000000},  // on a row: that row's percentage
        {500000000, 10, 500000000},
        {300000000, 15, 300000000},   // 20 - (20 - 10) x 200e6 / 400e6
        {750000000, 7.5, 750000000},  // 10 - (10 - 5) x 250e6 / 500e6
        {2000000000, 5, 2000000000},  // above the last row
        {-300000000, 15, 300000000},  // the caller's amount loses its sign
        {0, 0, 0},
    };
    for (const Caso& caso : casi) {
        double importo = caso.importo, perc = -1;
        velto::PercentualeCAC(importo, perc);
        EXPECT_DOUBLE_EQ(perc, caso.perc) << caso.importo;
        EXPECT_EQ(importo, caso.importoDopo) << caso.importo;
    }

    ScriviByte("CAC.CFG", "0,\"vuota\"\r\n");
    double importo = 300000000, perc = -1;
    velto::PercentualeCAC(importo, perc);
    EXPECT_EQ(perc, 0);
}

TEST_F(CompensiAccessori, TabellaIllegibileFermaIlCalcolo) {
    const std::string file[] = {
        "",                                       // missing (written as nothing: see below)
        "2,\"corta\"\r\n100000000,20,\"a\"\r\n",  // fewer rows than announced
        "1,\"x\"\r\n100000000,venti,\"a\"\r\n",   // a percentage that is not a number
        "29,\"troppe\"\r\n" +
            [] {  // more rows than the table holds
                std::string righe;
                for (int k = 1; k <= 29; ++k) righe += std::to_string(k) + "00000000,10,\"r\"\r\n";
                return righe;
            }(),
    };
    for (const std::string& byte : file) {
        if (byte.empty())
            std::filesystem::remove("CAC.CFG");
        else
            ScriviByte("CAC.CFG", byte);
        double importo = 300000000, coeff = -1;
        std::string testo = "?";
        try {
            velto::CompensiAccessori(1, importo, coeff, testo);
            ADD_FAILURE() << "no error for: " << byte;
        } catch (const velto::ErroreFile& errore) {
            EXPECT_EQ(errore.file(), "CAC.CFG");
        }
        EXPECT_EQ(Documento(), "");
    }
}

// A row added to the table without raising its count stops the calculation
// on the message, with nothing written; blank lines after the table are no
// rows.
TEST_F(CompensiAccessori, RigheOltreIlConteggio) {
    for (const auto& caso :
         velto::test::CasiRigheInPiu(kTabella, "2000000000,2,\"d\"\r\n", 3, "IL DATO N. 1 (RIGA 1) ")) {
        SCOPED_TRACE(caso.nome);
        ScriviByte("CAC.CFG", caso.byte);
        const std::string prima = Documento();
        double importo = 300000000, coeff = -1;
        std::string testo;
        try {
            velto::CompensiAccessori(1, importo, coeff, testo);
            EXPECT_FALSE(caso.motivo) << "read whole";
            EXPECT_DOUBLE_EQ(coeff, 1.15);
        } catch (const velto::ErroreFile& errore) {
            EXPECT_EQ(errore.messaggio(), "IL FILE CAC.CFG NON È LEGGIBILE:\n\n" + caso.motivo.value_or(""));
            EXPECT_EQ(Documento(), prima);
        }
    }
}

// The shipped table with 15 typed the Italian way, 15,5: the message blames
// the decimal comma of that line, not the comment the items shift onto.
TEST_F(CompensiAccessori, VirgolaDecimaleNellaTabella) {
    const std::string esempio = ",\"esempio: da sostituire con il valore in vigore\"\r\n";
    ScriviByte("CAC.CFG",
               "5,\"Tabella dei compensi accessori: importi in Lire e percentuali di ESEMPIO\"\r\n"
               "100000000,20" +
                   esempio + "500000000,15,5" + esempio + "1000000000,12" + esempio + "5000000000,8" + esempio +
                   "10000000000,5" + esempio);
    double importo = 300000000, coeff = -1;
    std::string testo;
    try {
        velto::CompensiAccessori(1, importo, coeff, testo);
        ADD_FAILURE() << "read";
    } catch (const velto::ErroreFile& errore) {
        EXPECT_EQ(errore.messaggio(),
                  "IL FILE CAC.CFG NON È LEGGIBILE:\n\nLA RIGA 3 HA UN DATO IN PIÙ DEL PREVISTO: I DECIMALI DEI FILE "
                  "DI CONFIGURAZIONE SI SCRIVONO CON IL PUNTO (15.5), NON CON LA VIRGOLA");
    }
    EXPECT_EQ(Documento(), "");
}

// Each case in Lire mode with the table above; decimals of the percentage by
// the amount (6 above 10,000,000 up to 500,000,000, 7 up to 1,000,000,000),
// of the coefficient two more; both cut, trailing zeros dropped.
TEST_F(CompensiAccessori, CalcolataInLire) {
    ScriviByte("CAC.CFG", kTabella);
    struct Caso {
        double importo;
        double coeff;
        const char* testoCoeff;
        std::string sezione;
        uint8_t decimali = 0;  // DecimaliCompensi; 0: by the amount
    };
    const Caso casi[] = {
        // p = 15; coefficient 1.15. "Percentuale : 15% su" is 20 characters,
        // 27 blanks up to column 48, "L. " and the amount in 16.
        {300000000, 1.15, " x 1,15",
         kBanner + "Percentuale : 15% su" + std::string(27, ' ') + "L.      300.000.000\r\n"},
        // p = 20 - 10 x 23,456,789 / 400,000,000 = 19.413580275, cut to 6
        // decimals 19,41358; coefficient 1.1941358 (8 decimals).
        {123456789, 1.1941358, " x 1,1941358",
         kBanner + "Percentuale : 19,41358% su" + std::string(21, ' ') + "L.      123.456.789\r\n"},
        // p = 7.5 (7 decimals); coefficient 1.075.
        {750000000, 1.075, " x 1,075",
         kBanner + "Percentuale : 7,5% su" + std::string(26, ' ') + "L.      750.000.000\r\n"},
        // The criteria fix 2 decimals: 19.413580275 is cut to 19,41, the
        // coefficient 1.1941 to 4 decimals.
        {123456789, 1.1941, " x 1,1941",
         kBanner + "Percentuale : 19,41% su" + std::string(24, ' ') + "L.      123.456.789\r\n", 2},
    };
    for (const Caso& caso : casi) {
        Gen.CanaleDocumento.Apri("OUT.DOC");
        Gen.DecimaliCompensi = caso.decimali;
        double importo = caso.importo, coeff = 0;
        std::string testo;
        velto::CompensiAccessori(1, importo, coeff, testo);
        EXPECT_DOUBLE_EQ(coeff, caso.coeff) << caso.importo;
        EXPECT_EQ(testo, caso.testoCoeff) << caso.importo;
        EXPECT_EQ(Documento(), caso.sezione) << caso.importo;
    }
}

TEST_F(CompensiAccessori, CalcolataInEuroScriveLImportoConvertito) {
    ScriviByte("CAC.CFG", kTabella);
    Gen.ModoLire = 0;
    // 1936.27 x 387,342 = 749,998,694.34; the remaining 1,305.66 Lire are
    // 0.674 Euro: 387,342.674..., third decimal 4, so 387,342.67.
    // The Euro sign is the single byte 0x80 in the document.
    double importo = 750000000, coeff = 0;
    std::string testo;
    velto::CompensiAccessori(1, importo, coeff, testo);
    EXPECT_EQ(testo, " x 1,075");
    EXPECT_EQ(Documento(), kBanner + "Percentuale : 7,5% su" + std::string(26, ' ') + "\x80      387.342,67\r\n");
}

TEST_F(CompensiAccessori, CalcolataConTabellaVuotaNonScriveLaSezione) {
    ScriviByte("CAC.CFG", "0,\"vuota\"\r\n");
    double importo = 300000000, coeff = 0;
    std::string testo;
    velto::CompensiAccessori(1, importo, coeff, testo);
    EXPECT_EQ(coeff, 1);
    EXPECT_EQ(testo, " x 1");
    EXPECT_EQ(Documento(), "");
}

TEST_F(CompensiAccessori, NuovaTariffa) {
    Gen.CriterioCompensi = "NUOVA TARIFFA";
    // 50,000,000 Lire: p = 30, coefficient 1,3; the amount in 16 after 27 blanks.
    double importo = 50000000, coeff = 0;
    std::string testo;
    velto::CompensiAccessori(1, importo, coeff, testo);
    EXPECT_DOUBLE_EQ(coeff, 1.3);
    EXPECT_EQ(testo, " x 1,3");
    EXPECT_EQ(Documento(), kBanner + "Percentuale : 30% su                           L.       50.000.000\r\n");

    // 75,000,000: p = 30 - 25,000,000 x 15 / 99,950,000,000 = 29.99624812...,
    // cut to 6 decimals 29,996248; coefficient 1.29996248. Mode 3 writes nothing.
    Gen.CanaleDocumento.Apri("OUT.DOC");
    importo = 75000000;
    velto::CompensiAccessori(3, importo, coeff, testo);
    EXPECT_DOUBLE_EQ(coeff, 1.29996248);
    EXPECT_EQ(testo, " x 1,29996248");
    EXPECT_EQ(Documento(), "");

    // Euro case of 100,000 Euro, passed as 193,627,000 Lire: p = 30 -
    // 143,627,000 x 15 / 99,950,000,000 = 29.97844517..., cut to 6 decimals;
    // the works amount is written back in Euro, 100.000,00 in the 16 columns.
    Gen.ModoLire = 0;
    importo = 193627000;
    velto::CompensiAccessori(1, importo, coeff, testo);
    EXPECT_DOUBLE_EQ(coeff, 1.29978445);
    EXPECT_EQ(testo, " x 1,29978445");
    EXPECT_EQ(Documento(), kBanner + "Percentuale : 29,978445% su" + std::string(20, ' ') + "\x80      100.000,00\r\n");

    struct Caso {
        double importo, perc;
    };
    for (const Caso caso : {Caso{50000000, 30}, Caso{100000000000, 15}, Caso{100000000001, 15}, Caso{-1, 30}})
        EXPECT_DOUBLE_EQ(velto::PercentualeNuovaTariffa(caso.importo), caso.perc) << caso.importo;
    for (const Caso caso : {Caso{25822.84, 30}, Caso{51645689.92, 15}})
        EXPECT_DOUBLE_EQ(velto::PercentualeNuovaTariffaEuro(caso.importo), caso.perc) << caso.importo;
    // Half way along the slope: 25,822.85 + 51,619,867.06 / 2 gives 30 - 7.5.
    EXPECT_NEAR(velto::PercentualeNuovaTariffaEuro(25835756.38), 22.5, 1e-9);
    // The slope starts at 25,822.85: just above the flat part it is a hair above 30.
    EXPECT_GT(velto::PercentualeNuovaTariffaEuro(25822.845), 30);
}

// "ASSEGNATA" and "CALABRIA": coefficient not cut, texts in the signed form.
TEST_F(CompensiAccessori, AssegnataECalabria) {
    struct Caso {
        const char* criterio;
        const char* residenza;
        double perc, importo, coeff;
        const char* testoCoeff;
        const char* riga;  // the line after the banner; nullptr: no section
    };
    const Caso casi[] = {
        {"ASSEGNATA", "", 45, 1000, 1.45, " x  1.45", "Percentuale :  45%"},
        {"ASSEGNATA", "", 12.5, 1000, 1.125, " x  1.125", "Percentuale :  12.5%"},
        {"ASSEGNATA", "", 0, 1000, 1, "", nullptr},
        {"CALABRIA", "ALTRO", 0, 1500000000, 1.6, " x  1.6", "Percentuale :  60%"},
        {"CALABRIA", "ENTRO100KM", 0, 3000000000, 1.45, " x  1.45", "Percentuale :  45%"},
        {"CALABRIA", "ENTRO100KM", 0, 3000000001, 1.3, " x  1.3", "Percentuale :  30%"},
        {"CALABRIA", "OLTRE100KM", 0, 5000000000, 1.45, " x  1.45", "Percentuale :  45%"},
        {"CALABRIA", "FUORIREGIONE", 0, 5000000000, 1.6, " x  1.6", "Percentuale :  60%"},
        {"CALABRIA", "ALTRO", 0, 1500000001, 1, "", nullptr},
        {"CALABRIA", "OLTRE100KM", 0, 2000000000, 1.45, " x  1.45", "Percentuale :  45%"},
        {"CALABRIA", "FUORIREGIONE", 0, 2000000000, 1.6, " x  1.6", "Percentuale :  60%"},
        {"CALABRIA", "ALTRO", 0, 5000000000, 1, "", nullptr},
    };
    for (const Caso& caso : casi) {
        Gen.CanaleDocumento.Apri("OUT.DOC");
        Gen.CriterioCompensi = caso.criterio;
        Gen.ResidenzaCollaudatore = caso.residenza;
        Gen.PercCompensiAssegnata = caso.perc;
        double importo = caso.importo, coeff = 0;
        std::string testo = "?";
        velto::CompensiAccessori(1, importo, coeff, testo);
        const std::string dove = std::string(caso.criterio) + " " + caso.residenza + " " + std::to_string(caso.importo);
        EXPECT_DOUBLE_EQ(coeff, caso.coeff) << dove;
        EXPECT_EQ(testo, caso.testoCoeff) << dove;
        EXPECT_EQ(Documento(), caso.riga ? kBanner + caso.riga + "\r\n" : "") << dove;
    }
}

TEST_F(CompensiAccessori, NienteCompensiONienteLavori) {
    // No CAC.CFG in the folder: neither case reads it.
    for (const char* criterio : {"CALCOLATA", "NUOVA TARIFFA", "ASSEGNATA", "CALABRIA"}) {
        Gen.CriterioCompensi = criterio;
        Gen.PercCompensiAssegnata = 10;
        double importo = 300000000, coeff = -1;
        std::string testo = "?";
        velto::CompensiAccessori(2, importo, coeff, testo);
        EXPECT_EQ(coeff, 1) << criterio;
        EXPECT_EQ(testo, "") << criterio;

        importo = 0;
        testo = "?";
        velto::CompensiAccessori(1, importo, coeff, testo);
        EXPECT_EQ(coeff, 0) << criterio;
        EXPECT_EQ(testo, "") << criterio;
        EXPECT_TRUE(velto::SenzaImportoLavori(coeff));
        EXPECT_EQ(velto::DividiPerCoefficiente(1500, coeff), 0);
    }
    EXPECT_EQ(Documento(), "");
    EXPECT_EQ(velto::DividiPerCoefficiente(1500, 1.5), 1000);
}

// It reads, and is told as an example read for the calculation once, however
// often it is read.
TEST(CompensiAccessoriEsempio, IlFileDiEsempioSiLegge) {
    velto::test::CartellaTemporanea cartella;
    velto::test::CopiaEsempio("CAC.CFG");
    velto::test::AvvisiEsempio avvisi;
    // Example rows 100,000,000 -> 20 and 500,000,000 -> 15: half way, 17.5.
    for (int volta = 0; volta < 2; ++volta) {
        double importo = 300000000, perc = 0;
        velto::PercentualeCAC(importo, perc);
        EXPECT_DOUBLE_EQ(perc, 17.5);
    }
    EXPECT_EQ(avvisi.avvisi, std::vector<std::string>{"CAC.CFG per il calcolo"});
}

}  // namespace
