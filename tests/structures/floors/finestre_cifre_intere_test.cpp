// Every result box of the floor windows shows whole the widest figure its
// data can give, on the 1024 x 768 screen: each window's heaviest case is
// typed through the window at the limits of its boxes and checked, and then
// every text on the window is measured against its box (misure_finestra.h).
// The heaviest steel-beam case: the lowest beam (NP 80: the thickest topping
// and the weakest section) between the widest planks ("150 x 10"), every
// load, the length and the height at their limits, the largest seismic
// share.
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

#include "catena_dialoghi.h"
#include "finestre_putrelle.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "misure_finestra.h"
#include "prova_finestra.h"

namespace {

using velto::test::CatenaDialoghi;
using velto::test::TestiTagliati;

struct Dato {
    const char* casella;
    const char* testo;
};

// The loads every steel-beam window takes at their limits.
const std::vector<Dato> kCarichiMassimi = {{"dfCR(5)", "10000"}, {"dfCR(6)", "10000"}, {"dfCD(2)", "10000"}};

template <class Finestra>
class CifrePutrelle : public velto::test::ProvaPutrelle<Finestra> {
protected:
    // The lowest beam between the widest planks, then `dati` typed.
    void PiuGravoso(const std::vector<Dato>& dati) {
        this->Scegli("cmbPutrella", "80");
        this->Scegli("cmbTavellone", "150 x 10");
        for (const Dato& dato : dati) this->Digita(dato.casella, dato.testo);
        for (const Dato& dato : kCarichiMassimi) this->Digita(dato.casella, dato.testo);
    }
    QString Testo(const QString& casella) { return velto::test::Figlio<QLineEdit>(this->C(casella))->text(); }
};

class CifreSbalzo : public CifrePutrelle<velto::frmVER_SBALZI_P> {
protected:
    void TearDown() override {
        CifrePutrelle::TearDown();
        velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Scarica();
    }
};

using CifreSolaio = CifrePutrelle<velto::frmVER_SOLAIO_P>;

// Seismic zone with I = 1,4 on the whole live load (s = 1): factor 1,56.
// Per metre of beam, planks 150 cm apart: live 5000 x 1,5 = 7500; permanent
// (10000 + (100 - 8) x 25 + 45 + 10000 + 10000) x 1,5 = 48517,5; with their
// seismic share 1,56 x 56017,5 = 87387,3; beam and direct load (5,94 +
// 10000) x 1,56 = 15609,2664; q = 102996,5664. End load 2000 x 1,5 x 1,56 =
// 4680, couple 2000 x 1,5 = 3000. V = 20 q + 4680 = 2064611,32; M = 400 q / 2
// + 20 x 4680 + 3000 = 20695913,28; sigma = 100 M / 19,4 = 106679965,36;
// tau = 100 V / ((80 - 2 x 5,9) x 3,9) = 776228,03.
TEST_F(CifreSbalzo, SbalzoPiuGravoso) {
    PiuGravoso({{"dfLunghezza", "20"},
                {"dfAltezza", "100"},
                {"dfCR(1)", "5000"},
                {"dfCR(2)", "10000"},
                {"dfCE(1)", "2000"},
                {"dfCE(2)", "2000"}});
    CatenaDialoghi sismica;
    sismica.Premi("frmSTRUTTURE_CarichiSismici", {{"Option1", true}, {"Option6", true}}, "OKButton");
    sismica.Esegui([this] { Clic("cmdCAR_SISMICHE"); });
    ASSERT_TRUE(sismica.Completa()) << sismica.Rapporto().toStdString();
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Testo("dfRisultati(1)"), "2.064.611,32");
    EXPECT_EQ(Testo("dfRisultati(2)"), "20.695.913,28");
    EXPECT_EQ(Testo("dfRisultati(3)"), "106.679.965,36");
    EXPECT_EQ(Testo("dfRisultati(4)"), "776.228,03");
    EXPECT_EQ(TestiTagliati(f), QStringList());
}

// A roof, so that no height question comes; coefficients 12 and 8. Per metre
// of beam: 10000 x 1,5 + (10000 + 2300 + 45 + 10000 + 10000) x 1,5 + 5,94 +
// 10000 = 73523,44; over the computing span 44 m: V = 40 q / 2 = 1470468,8,
// M = 44 x 44 x q / 8 = 17792672,48, sigma = 100 M / 19,4 = 91714806,59.
// With the height of the beam, no topping: q = 70073,44 on J = 77,7 cm4;
// total deflection q / 100 x 40 / 384 x 4400^4 / (8 x 2100000) / J =
// 20958616,4744 cm.
TEST_F(CifreSolaio, SolaioPiuGravoso) {
    Clic("Option2");
    PiuGravoso({{"dfLunghezza", "40"},
                {"dfAltezza", "100"},
                {"dfCR(1)", "10000"},
                {"dfCR(2)", "10000"},
                {"dfIncastro", "12"},
                {"dfMezzeria", "8"}});
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Testo("dfRisultati(1)"), "1.470.468,8");
    EXPECT_EQ(Testo("dfRisultati(2)"), "17.792.672,48");
    EXPECT_EQ(Testo("dfRisultati(3)"), "91.714.806,59");
    EXPECT_EQ(TestiTagliati(f), QStringList());
    Digita("dfAltezza", "8");
    ASSERT_EQ(Valore("dfCR(3)"), 0);
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Testo("dfRisultati(5)"), "20.958.616,4744");
    EXPECT_EQ(TestiTagliati(f), QStringList());
}

class CifreTraliccio : public velto::test::ProvaFinestra<velto::frmVER_SOLAIO_TRALIC> {
protected:
    void SetUp() override { f.Carica(); }
    void TearDown() override { f.Scarica(); }
    void Scegli(const QString& nome, const QString& testo) {
        auto* elenco = C<QComboBox>(nome);
        elenco->setCurrentText(testo);
        ASSERT_EQ(elenco->currentText(), testo);
        emit elenco->activated(elenco->currentIndex());
    }
};

// The three loads a cent short of their limits (the widest texts: a whole
// figure shows no decimals) on ribs of two joists, 62 cm, over 20 m: q =
// 29999,97 x 0,62 = 18599,9814 kg/m on the computing span of 21 m; V = 21 q /
// 2 = 195299,80, the supports' moment at 1 / 12 441 q / 12 = 683549,31, the
// midspan's at 1 / 8 441 q / 8 = 1025323,97. No bars carry it: the design
// says so, and the actions stay shown.
TEST_F(CifreTraliccio, SolaioPiuGravoso) {
    Clic("optSchema(2)");  // before the self-weight, which it computes
    for (const char* carico : {"dfCR(1)", "dfCR(2)", "dfCR(3)"}) Scrivi(carico, "9999,99");
    Scrivi("dfLuce", "20");
    Scegli("cmbCCM_MEZ", "1 / 8");
    Scegli("cmbCCM_SIN", "1 / 12");
    Scegli("cmbCCM_DEX", "1 / 12");
    InFinestra([this] {
        Clic("ComCalcola");
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_EQ(Valore("dfRisultati(1)"), 195299.80);
        EXPECT_EQ(Valore("dfRisultati(2)"), 683549.31);
        EXPECT_EQ(Valore("dfRisultati(4)"), 1025323.97);
        Clic("optVisualizza(1)");
        EXPECT_EQ(TestiTagliati(f), QStringList());
    });
}

}  // namespace
