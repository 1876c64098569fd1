// Tabella F of the appraisal fee against the tariff's own worked examples.
// The period multipliers: 1, 1.3225, 1.3225 x 1.15 = 1.520875,
// x 1.2 = 1.82505, x 1.2 = 2.19006 (above 5,000,000,000 Lire the last
// factor is 1.0: period 5 stays 1.82505). The percentage is the per mille of
// the table times the multiplier, over 10, cut to the decimals of its amount
// (4 up to 1,000,000, 8 up to 100,000,000,000) or to the criterion's.
#include <gtest/gtest.h>

#include "tabella_f_pes.h"

namespace velto {
namespace {

TEST(TabellaFPES, PercentualiDegliEsempi) {
    const struct {
        const char* classe;
        int periodo;
        double importo;
        std::int16_t decimali;  // the criterion; 0: by the amount
        double perc;
        const char* testo;
    } casi[] = {
        // Class 1, period 1, at the breakpoint 250,000: 23.8 / 10.
        {"1", 1, 250000, 0, 2.38, "2,38%"},
        // Half-way up the first segment (from 0 at 0): 23.8 / 2 / 10.
        {"1", 1, 125000, 0, 1.19, "1,19%"},
        // Period 5 at the breakpoint 1,000,000: 2.19006 x 12.6 / 10 = 2.7594756.
        {"1", 5, 1000000, 0, 2.7594, "2,7594%"},
        {"1", 5, 1000000, 2, 2.75, "2,75%"},
        // Class 3, period 3, half-way from 500,000 (16.8) to 1,000,000 (13.44):
        // 1.520875 x 15.12 / 10 = 2.299563.
        {"3", 3, 750000, 0, 2.2995, "2,2995%"},
        // Period 5 at 5,000,000,000: 2.19006 x 1.115 / 10 = 0.24419169.
        {"1", 5, 5000000000.0, 0, 0.24419169, "0,24419169%"},
        // Above it the 1987 factor is 1.0: 1.82505 x 1.115 / 10 = 0.203493075.
        {"1", 5, 6000000000.0, 0, 0.20349307, "0,20349307%"},
        // Period 4 has no 1987 factor: the same on both sides of the limit.
        {"1", 4, 5000000000.0, 0, 0.20349307, "0,20349307%"},
        {"1", 4, 6000000000.0, 0, 0.20349307, "0,20349307%"},
        // Class 8 shares class 1's values from 200,000,000 up (2.24 there,
        // 1.82505 x 2.24 / 10 = 0.4088112), not below (100,000,000: 2.8
        // against 3.36; 1.82505 x 2.8 / 10 = 0.511014 and x 3.36 / 10 =
        // 0.6132168), 6 decimals.
        {"8", 4, 200000000, 0, 0.408811, "0,408811%"},
        {"1", 4, 200000000, 0, 0.408811, "0,408811%"},
        {"8", 4, 100000000, 0, 0.511014, "0,511014%"},
        {"1", 4, 100000000, 0, 0.613216, "0,613216%"},
        // No amount: no lookup.
        {"1", 5, 0, 0, 0, "0 %"},
        // A class without a row.
        {"0", 5, 1000000, 0, 0, "0%"},
        {"X", 5, 1000000, 0, 0, "0%"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.periodo) + " " + std::to_string(c.importo));
        double importo = c.importo;
        double perc = -1;
        std::string testo;
        PercentualeTabellaFPES(c.classe, c.periodo, importo, perc, testo, c.decimali);
        EXPECT_EQ(testo, c.testo);
        EXPECT_DOUBLE_EQ(perc, c.perc);
    }
}

// Class 2 shares the row of class 1 at every breakpoint, between them and
// beyond the last, in every period.
TEST(TabellaFPES, ClasseDueComeClasseUno) {
    for (int periodo = 1; periodo <= 5; ++periodo) {
        for (double importo : {1.0, 250000.0, 333333.0, 7.5e7, 4e8, 9.5e8, 5e9, 5e9 + 1, 1e12}) {
            double a = importo, b = importo, pa = 0, pb = 0;
            TabellaFPES(a, periodo, 1, pa);
            TabellaFPES(b, periodo, 2, pb);
            EXPECT_EQ(pa, pb) << periodo << " " << importo;
        }
    }
}

// The amount comes back as its magnitude, and the lookup is the same.
TEST(TabellaFPES, ImportoNegativoComeIlSuoValoreAssoluto) {
    double negativo = -750000, positivo = 750000, pn = 0, pp = 0;
    TabellaFPES(negativo, 3, 3, pn);
    TabellaFPES(positivo, 3, 3, pp);
    EXPECT_EQ(negativo, 750000);
    EXPECT_EQ(pn, pp);
}

}  // namespace
}  // namespace velto
