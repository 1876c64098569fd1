// The three lookups of the static-testing fee over the tables of a tariff.
#include "percentuali_cos.h"

#include <gtest/gtest.h>

#include "errore_file.h"
#include "tariffa_cos.h"
#include "velto_gen.h"

namespace velto {
namespace {

// The worked example: amounts 0, 100,000,000, 200,000,000 with the values
// (never used) 99, 5 and 3, minimum 2, in period 2.
TariffaCOS Esempio() {
    TariffaCOS tariffa;
    tariffa.File = "CS1.CFG";
    const TabellaCOS piatta{"PERCENTUALE", 0, 0, {0, 100}, {1, 1}};
    tariffa.Tabelle = {piatta, {"ONORARIO", 2, 0, {0, 100000000, 200000000}, {99, 5, 3}}};
    return tariffa;
}

class PercentualiCOS : public ::testing::Test {
protected:
    void SetUp() override {
        Gen = StatoGenerale{};
        Gen.CodiceParcella = "CS1";
    }
};

// 50,000,000 lies between the first two points: the second's value, 5.
// 150,000,000 halfway down from 5 to 3: 4. 300,000,000 on the line through
// the last two points: 3 - 2 = 1, which the fee lookup raises to the
// minimum 2. A point gives its own value; 0 and amounts up to the second
// point the second's.
TEST_F(PercentualiCOS, EsempioDellaTabella) {
    const TariffaCOS tariffa = Esempio();
    struct Caso {
        double importo;
        double onorario;
        double percentuale;
        const char* testo;
    };
    const Caso casi[] = {
        {50000000, 5, 5, "5%"},  {150000000, 4, 4, "4%"}, {300000000, 2, 1, "1%"},       {200000000, 3, 3, "3%"},
        {100000000, 5, 5, "5%"}, {1, 5, 5, "5%"},         {125000000, 4.5, 4.5, "4,5%"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.importo);
        double r = 0;
        PercentualeApplicazioneCOS(tariffa, 2, caso.importo, r);
        EXPECT_EQ(r, caso.onorario);
        double perc = 0;
        std::string testo;
        PercentualeApplicazioneTestoCOS(tariffa, 2, caso.importo, perc, testo);
        EXPECT_EQ(perc, caso.percentuale);
        EXPECT_EQ(testo, caso.testo);
    }
    double r = 0;
    PercentualeApplicazioneCOS(tariffa, 2, 0, r);
    EXPECT_EQ(r, 5);
    double perc = 7;
    std::string testo;
    PercentualeApplicazioneTestoCOS(tariffa, 5, 0, perc, testo);  // no table needed
    EXPECT_EQ(perc, 0);
    EXPECT_EQ(testo, "0 %");
}

// With DecimaliTabelle 0 the decimals follow the amount: at most 3 for
// 50,000 Lire, 8 for 2,000,000,000; the value returned is the one shown,
// cut. The criteria's setting fixes them.
TEST_F(PercentualiCOS, DecimaliSecondoLImporto) {
    TariffaCOS tariffa;
    tariffa.File = "CS1.CFG";
    tariffa.Tabelle = {{"PERCENTUALE", 0, 0, {0, 3000000000}, {0, 1.123456789123}}};
    double perc = 0;
    std::string testo;
    PercentualeApplicazioneTestoCOS(tariffa, 1, 50000, perc, testo);
    EXPECT_EQ(testo, "1,123%");
    EXPECT_EQ(perc, 1.123);
    PercentualeApplicazioneTestoCOS(tariffa, 1, 2000000000, perc, testo);
    EXPECT_EQ(testo, "1,12345678%");
    EXPECT_EQ(perc, 1.12345678);
    Gen.DecimaliTabelle = 2;
    PercentualeApplicazioneTestoCOS(tariffa, 1, 2000000000, perc, testo);
    EXPECT_EQ(testo, "1,12%");
}

// A period the file has no table for, or a line beyond the last point that
// falls below 0 %: the file error names the file and the period.
TEST_F(PercentualiCOS, TabellaMancanteOPercentualeNegativa) {
    const TariffaCOS tariffa = Esempio();
    double perc = 0;
    std::string testo;
    try {
        PercentualeApplicazioneTestoCOS(tariffa, 3, 1000, perc, testo);
        ADD_FAILURE();
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "CS1.CFG");
        EXPECT_NE(errore.motivo().find("PERIODO TARIFFARIO 3"), std::string::npos);
    }
    EXPECT_THROW(PercentualeApplicazioneCOS(tariffa, 3, 1000, perc), ErroreFile);
    // 3 - 2 x 2 = -1 at 400,000,000.
    try {
        PercentualeApplicazioneTestoCOS(tariffa, 2, 400000000, perc, testo);
        ADD_FAILURE();
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "CS1.CFG");
        EXPECT_NE(errore.motivo().find("PERIODO TARIFFARIO 2"), std::string::npos);
    }
    // The fee lookup keeps its minimum.
    PercentualeApplicazioneCOS(tariffa, 2, 400000000, perc);
    EXPECT_EQ(perc, 2);
}

// Tab. A for the revision: "CS1" raises the 1949 table by the decree
// (1/a at 1,000,000 Lire: 9.66, x 1.9044 in period 5 = 18.396504, x 1.3225
// in period 3 = 12.77535, 4 decimals); "CS2" takes D.M. 4-4-2001 whatever
// the decree: 10^3.796119632 x 50,000,000^-0.362475797 + 2.3301 (the
// amount is held at 50,000,000) = 10.12579.. + 2.3301 = 12.45589.., cut to
// 12,4558; 0 gives "0 %".
TEST_F(PercentualiCOS, TabellaAPerCodice) {
    double perc = 0;
    std::string testo;
    PercentualeTabATestoCOS("1", "a", 5, 1000000, perc, testo);
    EXPECT_EQ(testo, "18,3965%");
    EXPECT_EQ(perc, 18.3965);
    PercentualeTabATestoCOS("1", "a", 3, 1000000, perc, testo);
    EXPECT_EQ(testo, "12,7753%");
    PercentualeTabATestoCOS("1", "a", 5, 0, perc, testo);
    EXPECT_EQ(testo, "0 %");
    EXPECT_EQ(perc, 0);

    Gen.CodiceParcella = "CS2";
    std::string testo3;
    double perc3 = 0;
    PercentualeTabATestoCOS("1", "a", 5, 1000000, perc, testo);
    PercentualeTabATestoCOS("1", "a", 3, 1000000, perc3, testo3);
    EXPECT_EQ(testo, "12,4558%");
    EXPECT_EQ(testo3, testo);
    PercentualeTabATestoCOS("1", "a", 5, 0, perc, testo);
    EXPECT_EQ(testo, "0 %");
}

}  // namespace
}  // namespace velto
