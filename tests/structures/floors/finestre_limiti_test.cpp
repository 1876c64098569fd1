// The cantilever's length has a limit as the floor's span has, and so have
// its height and the loads the user types; the lattice floor's self-weight
// has the limit of its other loads. Each is named by the box's refusal.
#include <QString>
#include <gtest/gtest.h>

#include "finestre_putrelle.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "prova_finestra.h"

namespace {

class LimitiSbalzo : public velto::test::ProvaPutrelle<velto::frmVER_SBALZI_P> {
protected:
    void TearDown() override {
        ProvaPutrelle::TearDown();
        velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Scarica();  // the check reads it
    }
};

// A length of 99.999.999 m and just past each limit: refused, the limit
// named; the limits themselves are taken.
TEST_F(LimitiSbalzo, LimitiNominati) {
    struct Caso {
        const char* casella;
        const char* oltre;
        const char* limite;
        QString messaggio;
    };
    const Caso casi[] = {
        {"dfLunghezza", "99999999", "20", "Troppo grande !\nIL MASSIMO È 20"},
        {"dfLunghezza", "20,01", "20", "Troppo grande !\nIL MASSIMO È 20"},
        {"dfAltezza", "100,01", "100", "Troppo grande !\nIL MASSIMO È 100"},
        {"dfCR(5)", "10000,01", "10000", "Troppo grande !\nIL MASSIMO È 10.000"},
        {"dfCR(6)", "10000,01", "10000", "Troppo grande !\nIL MASSIMO È 10.000"},
        {"dfCD(2)", "10000,01", "10000", "Troppo grande !\nIL MASSIMO È 10.000"},
    };
    Scrivi("dfLunghezza", "2");
    for (const Caso& caso : casi) {
        Scrivi(caso.casella, caso.oltre);
        Clic("ComCalcola");
        ASSERT_EQ(registro_.messaggi.size(), 1u) << caso.casella;
        EXPECT_EQ(registro_.messaggi[0].testo, caso.messaggio) << caso.casella;
        EXPECT_EQ(Valore("dfRisultati(1)"), 0) << caso.casella;
        registro_.messaggi.clear();
        Scrivi(caso.casella, caso.limite);
        Clic("ComCalcola");
        EXPECT_TRUE(registro_.messaggi.empty()) << caso.casella;
        EXPECT_GT(Valore("dfRisultati(1)"), 0) << caso.casella;
        Scrivi("dfRisultati(1)", "0");
    }
}

class LimitiTraliccio : public velto::test::ProvaFinestra<velto::frmVER_SOLAIO_TRALIC> {
protected:
    void SetUp() override { f.Carica(); }
    void TearDown() override { f.Scarica(); }
};

// The self-weight box takes no more than the other loads.
TEST_F(LimitiTraliccio, PesoProprioNominato) {
    Scrivi("dfCR(1)", "10000,01");
    Clic("ComCalcola");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "Troppo grande !\nIL MASSIMO È 10.000");
}

}  // namespace
