// The geotechnical tariff file: its reading and checks, the percentage
// lookup and the wrappers that print it.
#include "tariffa_geo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "avvisi_esempio.h"
#include "cartella_temporanea.h"
#include "caso_parcella.h"
#include "errore_file.h"
#include "esempi_distribuiti.h"
#include "tariffa_geo_prova.h"
#include "velto_gen.h"

namespace velto {
namespace {

class TariffaGEOTest : public ::testing::Test {
protected:
    void SetUp() override { Gen = StatoGenerale{}; }
    test::CartellaTemporanea cartella;
};

TEST_F(TariffaGEOTest, LetturaDellaTabella) {
    test::ScriviByte("GEO.CFG", test::TariffaGEOProva());
    const TariffaGEO tariffa = LeggiTariffaGEO(UsoTabella::Calcolo);
    EXPECT_EQ(tariffa.Etichette[1], "P1");
    EXPECT_EQ(tariffa.Etichette[2], "");
    EXPECT_EQ(tariffa.PeriodiConfigurati(), 1);
    EXPECT_EQ(tariffa.Importi, (std::vector<double>{0, 1e8, 5e8, 1e9, 5e9}));
    ASSERT_EQ(tariffa.Percentuali.size(), 1u);
    EXPECT_EQ(tariffa.Percentuali[0][1], (std::vector<double>{0, 9, 2, 1.5, 1}));
    EXPECT_EQ(tariffa.Percentuali[0][4], (std::vector<double>{0, 6, 5, 4.5, 4}));
}

// The ramp up to A(1), the flat step to A(2) (P(1) = 9 is never used), the
// segments, the extension above A(n), and its refusal below 0:
// 300,000,000 lies in (A1, A2]: P(2) = 2; 750,000,000: 2 - 0.5 x 250/500 =
// 1.75; 6,000,000,000: 1.5 - 0.5 x 5000/4000 = 0.875; 14,000,000,000: 1.5 -
// 0.5 x 13000/4000 = -0.125, refused.
TEST_F(TariffaGEOTest, Interpolazione) {
    test::ScriviByte("GEO.CFG", test::TariffaGEOProva(3));
    const TariffaGEO tariffa = LeggiTariffaGEO(UsoTabella::Calcolo);
    const struct {
        int s, periodo;
        double importo, attesa;
    } casi[] = {
        {1, 1, 50000000, 1},
        {1, 1, 100000000, 2},
        {1, 1, 300000000, 2},
        {1, 1, 500000000, 2},
        {1, 1, 750000000, 1.75},
        {1, 1, 1000000000, 1.5},
        {1, 1, 6000000000, 0.875},
        {1, 1, 5000000000, 1},
        {2, 1, 750000000, 2.75},
        {4, 1, 10000000, 0.5},
        // period 3 reads blocks 1 to 3 and uses the third: every figure + 2
        {1, 3, 750000000, 3.75},
        {3, 3, 5000000000, 5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.s) + " " + std::to_string(c.periodo) + " " + std::to_string(c.importo));
        EXPECT_DOUBLE_EQ(PercentualeTariffaGEO(tariffa, c.s, c.periodo, c.importo), c.attesa);
    }
    for (int periodo : {0, 4, 5}) EXPECT_THROW(PercentualeTariffaGEO(tariffa, 1, periodo, 1e8), ErroreFile);
    try {
        PercentualeTariffaGEO(tariffa, 1, 1, 14000000000);
        ADD_FAILURE() << "a negative percentage";
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "GEO.CFG");
    }
}

// Amount 0: "0 %" without a table; otherwise the text of the percentage cut,
// never rounded, to the decimals of the amount (at most 6 up to 500,000,000),
// the percentage taking the value shown. The table of this case gives, at
// 250,000,000 (midway between A(2) = 200,000,000 and A(3) = 300,000,000),
// (1.7333339 + 1.6) / 2 = 1.66666695: shown 1,666666.
TEST_F(TariffaGEOTest, PercentualiStampate) {
    double p = -1;
    std::string testo;
    PercentualeProgettazioneGEO(TariffaGEO{}, 1, 1, 0, p, testo);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(testo, "0 %");
    const double zero = 0;
    PercentualeDirezioneLavoriGEO(TariffaGEO{}, 1, 1, zero, p, testo);
    EXPECT_EQ(testo, "0 %");

    test::ScriviByte("GEO.CFG",
                     "\"A\",\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n4,\"\"\r\n"
                     "100000000,\"\"\r\n200000000,\"\"\r\n300000000,\"\"\r\n400000000,\"\"\r\n"
                     "3,\"\"\r\n1.7333339,1.6,1.5,\"\"\r\n3,\"\"\r\n3,2,1,\"\"\r\n3,\"\"\r\n3,2,1,\"\"\r\n"
                     "3,\"\"\r\n3,2,1,\"\"\r\n");
    const TariffaGEO tariffa = LeggiTariffaGEO(UsoTabella::Calcolo);
    PercentualeProgettazioneGEO(tariffa, 1, 1, 250000000, p, testo);
    EXPECT_EQ(testo, "1,666666%");
    EXPECT_EQ(p, 1.666666);
    Gen.DecimaliTabelle = 2;
    const double base = 250000000;
    PercentualeDirezioneLavoriGEO(tariffa, 1, 1, base, p, testo);
    EXPECT_EQ(testo, "1,66%");
    EXPECT_EQ(p, 1.66);
}

// Every malformed file is refused naming GEO.CFG and where it goes wrong.
TEST_F(TariffaGEOTest, FileMalformatiRifiutati) {
    const std::string etichette = "\"P1\",\"c\"\r\n\"\",\"c\"\r\n\"\",\"c\"\r\n\"\",\"c\"\r\n\"\",\"c\"\r\n";
    const std::string importi = "4,\"n\"\r\n100,\"a\"\r\n200,\"a\"\r\n300,\"a\"\r\n400,\"a\"\r\n";
    const std::string gruppo = "9,\"p\"\r\n2,1.5,1,\"p\"\r\n";
    const std::string blocco = gruppo + gruppo + gruppo + gruppo;
    const std::string buono = etichette + importi + blocco;
    const struct {
        std::string byte;
        std::string motivo;  // part of the reason given
    } casi[] = {
        {etichette + importi + gruppo, "(RIGA 13)"},  // a block cut short
        {test::Sostituito(buono, "\"P1\"", "\"\""), "NESSUN PERIODO HA LA SUA ETICHETTA"},
        {test::Sostituito(buono, "\"P1\",\"c\"", "\"P1\",7"), "(RIGA 1) VALE \"7\""},
        {test::Sostituito(buono, "4,\"n\"", "5,\"n\""), "(RIGA 6) VALE 5"},
        {test::Sostituito(buono, "4,\"n\"", "1,\"n\""), "(RIGA 6) VALE 1"},
        {test::Sostituito(buono, "200,", "100,"), "(RIGA 8) NON È MAGGIORE"},
        {test::Sostituito(buono, "100,", "-100,"), "(RIGA 7) È UN IMPORTO NEGATIVO"},
        {test::Sostituito(buono, "2,1.5,1,\"p\"", "2,-1.5,1,\"p\""), "(RIGA 12) È UNA PERCENTUALE NEGATIVA"},
        {test::Sostituito(buono, "2,1.5,1,\"p\"", "2,1.5,1,.5,\"p\""), "(RIGA 12) VALE \".5\""},
        {test::Sostituito(buono, "2,1.5,1,\"p\"", "2,1.5,1,0,\"p\""),  // 1,0 typed for 1.0
         "LA RIGA 12 HA UN DATO IN PIÙ DEL PREVISTO: I DECIMALI DEI FILE DI CONFIGURAZIONE SI SCRIVONO CON IL PUNTO"},
        {test::Sostituito(buono, "2,1.5,1,\"p\"", "2,x,1,\"p\""), "(RIGA 12) \"x\" NON È UN NUMERO"},
        {test::Sostituito(etichette, "\"\",\"c\"", "\"P2\",\"c\"") + importi + blocco,
         "MANCANO LE PERCENTUALI DEL PERIODO 2"},
        {buono + blocco + blocco + blocco + blocco + "1,\"oltre\"\r\n", "(RIGA 51) SEGUE LE PERCENTUALI DEL QUINTO"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.motivo);
        test::ScriviByte("GEO.CFG", c.byte);
        try {
            LeggiTariffaGEO(UsoTabella::Calcolo);
            ADD_FAILURE() << "read";
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.file(), "GEO.CFG");
            EXPECT_NE(errore.motivo().find(c.motivo), std::string::npos) << errore.motivo();
        }
    }
    test::ScriviByte("GEO.CFG", buono + blocco);  // a block without its label is allowed
    EXPECT_EQ(LeggiTariffaGEO(UsoTabella::Calcolo).Percentuali.size(), 2u);
    std::filesystem::remove("GEO.CFG");
    EXPECT_THROW(LeggiTariffaGEO(UsoTabella::Calcolo), ErroreFile);
}

// The example shipped with the program reads whole and serves every label;
// it is told as an example, read for what its reader was asked.
TEST_F(TariffaGEOTest, EsempioDelProgramma) {
    const auto esempio = velto::test::CartellaEsempi() / "GEO.CFG";
    velto::test::AvvisiEsempio avvisi;
    const TariffaGEO tariffa = LeggiTariffaGEO(UsoTabella::Inserimento, esempio);
    EXPECT_EQ(avvisi.avvisi, std::vector<std::string>{esempio.string() + " per l'inserimento"});
    EXPECT_EQ(tariffa.PeriodiConfigurati(), 5);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(tariffa.Etichette[p], "ESEMPIO periodo " + std::to_string(p));
        for (int s = 1; s <= 4; ++s) {
            for (double importo : {1e7, 3e8, 1e10, 1e12}) {
                const double perc = PercentualeTariffaGEO(tariffa, s, p, importo);
                EXPECT_GT(perc, 0);
            }
        }
    }
}

// The example says of the first percentage of every period and subclass
// that it is not used, and it is not: the same table with all twenty of them
// changed to 99 gives every percentage as before, ramp and flat step
// included.
TEST_F(TariffaGEOTest, EsempioPrimaPercentualeNonUsata) {
    const std::string esempio = test::LeggiByte(test::CartellaEsempi() / "GEO.CFG");
    const std::regex prima("\r\n[0-9.]+(,\"[^\"]*NON USATA[^\"]*\"\r\n)");
    std::string cambiata;
    std::regex_replace(std::back_inserter(cambiata), esempio.begin(), esempio.end(), prima, "\r\n99$1");
    ASSERT_EQ(std::distance(std::sregex_iterator(esempio.begin(), esempio.end(), prima), std::sregex_iterator()), 20);
    ASSERT_NE(cambiata, esempio);
    test::ScriviByte("GEO.CFG", cambiata);
    const TariffaGEO originale = LeggiTariffaGEO(UsoTabella::Calcolo, test::CartellaEsempi() / "GEO.CFG");
    const TariffaGEO modificata = LeggiTariffaGEO(UsoTabella::Calcolo);
    for (int p = 1; p <= 5; ++p)
        for (int s = 1; s <= 4; ++s)
            for (double importo : {5e7, 1e8, 1.5e8, 2.5e8, 3e8, 1e10}) {
                SCOPED_TRACE(std::to_string(p) + " " + std::to_string(s) + " " + std::to_string(importo));
                EXPECT_EQ(PercentualeTariffaGEO(modificata, s, p, importo),
                          PercentualeTariffaGEO(originale, s, p, importo));
            }
}

}  // namespace
}  // namespace velto
