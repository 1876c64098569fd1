// The tariff percentages on screen: routine, thresholds and text by kind,
// currency and period.
#include "percentuali_tariffa.h"

#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "lire_euro.h"

namespace {

using velto::CalcolaPercentuale;
using velto::RichiestaPercentuale;
using Riga = velto::RisultatoPercentuale::Riga;
using Intestazione = velto::RisultatoPercentuale::Intestazione;

RichiestaPercentuale TabellaA(double importo, int periodo, bool euro = false, const char* classe = "1",
                              const char* categoria = "a") {
    RichiestaPercentuale r;
    r.importo = importo;
    r.periodo = periodo;
    r.euro = euro;
    r.classe = classe;
    r.categoria = categoria;
    return r;
}

// The split of period 5 and the single row of the other periods; the
// figures of class 1/a are those of the tariff tables' own tests.
TEST(PercentualiTariffa, TabellaAPerPeriodoESoglia) {
    struct Caso {
        double importo;
        int periodo;
        bool euro;
        Riga riga;
        const char* testo1;
        const char* testo2;
    };
    // clang-format off
    const Caso casi[] = {
        {5000000000, 5, false, Riga::Nascosta, "3,21938", ""},
        {5000000001, 5, false, Riga::Mostrata, "3,21938", "2,68282"},
        {2582284.49, 5, true,  Riga::Nascosta, "3,21938", ""},
        {2582284.50, 5, true,  Riga::Mostrata, "3,21938", "2,68282"},
        {6000000000, 4, false, Riga::Nascosta, nullptr,   ""},
        {250000,     1, false, Riga::Nascosta, "11,27",   ""},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.importo);
        const auto r = CalcolaPercentuale(TabellaA(caso.importo, caso.periodo, caso.euro));
        EXPECT_TRUE(r.eseguito);
        EXPECT_EQ(r.secondaRiga, caso.riga);
        if (caso.testo1)
            EXPECT_EQ(r.testo1, caso.testo1);
        else
            EXPECT_FALSE(r.testo1.empty());
        EXPECT_EQ(r.testo2, caso.testo2);
        EXPECT_EQ(r.intestazione, Intestazione::Invariata);
    }
}

// Period 6: at or below 50,000,000 Lire (25,822.84 Euro) the percentage is
// a maximum at discretion; 12.4558999... is cut, not rounded.
TEST(PercentualiTariffa, NuovaTariffaDiscrezione) {
    auto r = CalcolaPercentuale(TabellaA(50000000, 6));
    EXPECT_EQ(r.intestazione, Intestazione::Discrezione);
    EXPECT_EQ(r.testo1, "12,45589");
    EXPECT_EQ(r.secondaRiga, Riga::Invariata);
    EXPECT_EQ(CalcolaPercentuale(TabellaA(50000001, 6)).intestazione, Intestazione::Applicazione);
    EXPECT_EQ(CalcolaPercentuale(TabellaA(25822.84, 6, true)).intestazione, Intestazione::Discrezione);
    EXPECT_EQ(CalcolaPercentuale(TabellaA(25822.85, 6, true)).intestazione, Intestazione::Applicazione);
}

TEST(PercentualiTariffa, ImportoNulloOPeriodoFuoriLista) {
    const auto nullo = CalcolaPercentuale(TabellaA(0, 5));
    EXPECT_TRUE(nullo.eseguito);
    EXPECT_TRUE(nullo.testo1.empty());
    EXPECT_EQ(nullo.secondaRiga, Riga::Invariata);
    EXPECT_FALSE(CalcolaPercentuale(TabellaA(1000, 7)).eseguito);
}

// Classes 5 and 8 have no category: the calculation passes an empty one.
TEST(PercentualiTariffa, ClasseSenzaCategoria) {
    EXPECT_FALSE(CalcolaPercentuale(TabellaA(100000000, 5, false, "5", "")).testo1.empty());
}

TEST(PercentualiTariffa, CompensiNuovaTariffa) {
    RichiestaPercentuale r;
    r.tabellaA = false;
    r.personalizzato = false;
    r.importo = 50000000;
    EXPECT_EQ(CalcolaPercentuale(r).testo1, "30");
    r.euro = true;
    r.importo = 25822.84;
    EXPECT_EQ(CalcolaPercentuale(r).testo1, "30");
}

// The custom table is in Lire: a Euro amount goes to it through EuroInLire.
// Rows 0 -> 10 % and 1,000,000 -> 20 %: 100 Euro are 193,627 Lire, that is
// 10 + 10 x 193,627 / 1,000,000 = 11.93627 %.
TEST(PercentualiTariffa, CompensiPersonalizzatiInEuro) {
    velto::test::CartellaTemporanea cartella;
    velto::test::ScriviByte("CAC.CFG", "2,\"prova\"\r\n0,10,\"a\"\r\n1000000,20,\"b\"\r\n");
    RichiestaPercentuale r;
    r.tabellaA = false;
    r.euro = true;
    r.importo = 100;
    ASSERT_EQ(velto::EuroInLire(100), 193627);
    EXPECT_EQ(CalcolaPercentuale(r).testo1, "11,93627");
}

TEST(PercentualiTariffa, CompensiSenzaCacCfg) {
    velto::test::CartellaTemporanea cartella;
    RichiestaPercentuale r;
    r.tabellaA = false;
    r.importo = 1000;
    EXPECT_THROW(CalcolaPercentuale(r), velto::ErroreFile);
}

}  // namespace
