// The steel-beam floor check on the worked floor: NP 140 (h 140, A 18,2,
// Wx 81,8, tw 5,7, tf 8,6, Jx 572), plank "90 x 8" (i 90), "di Piano",
// L 4, H 20, loads 200, 150, 150, 38, 0, 0, beam 14,3 and 0, coefficients
// 10 at midspan and 16 at the ends, allowable 1600, 924, 0,8 and 0,4.
#include "solaio_putrelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using velto::CalcolaSolaio;
using velto::DatiSolaio;
using velto::Posizione;
using velto::RisultatiSolaio;

DatiSolaio Esempio() {
    DatiSolaio d;
    d.luce = 4;
    d.altezza = 20;
    d.interasse = 90;
    d.accidentale = 200;
    const double permanenti[] = {150, 150, 38, 0, 0};
    std::copy(std::begin(permanenti), std::end(permanenti), d.permanenti);
    d.pesoPutrella = 14.3;
    d.profilo = velto::DatiProfiloINP("140");
    d.sigmaAmmissibile = 1600;
    d.tauAmmissibile = 924;
    d.frecciaTotaleAmmessa = 0.8;
    d.frecciaPermanenteAmmessa = 0.4;
    return d;
}

// By hand, per beam in kg/m: q_acc = 200 x 0,9 = 180; q_perm = 338 x 0,9 =
// 304,2; q = 304,2 + 180 + 14,3 = 498,5. V = 4 x 498,5 / 2 = 997.
// Lc = 1,1 x 4 = 4,4 (4,2 is shorter); M = 19,36 x 498,5 / 10 = 965,096.
// tau = 99700 / ((140 - 17,2) x 5,7) = 99700 / 699,96 = 142,436.
// sigma = 96509 / 81,8 = 1179,816.
// s = 20 - 14 = 6; A_c = 6 x 90 / 15 = 36; J_c = 216 x 90 / 12 / 15 = 108;
// yG = (18,2 x 13 + 6 x 18) / 54,2 = 344,6 / 54,2 = 6,35793;
// J = 108 + 572 + 3,35793^2 x 36 + 6,64207^2 x 18,2 = 1888,856.
// K = 38 / 384 x 440^4 / (10 x 2100000) = 176,6216;
// f_tot = 4,985 x 176,6216 / 1888,856 = 0,46613;
// f_perm = (304,2 + 14,3) / 100 x 176,6216 / 1888,856 = 0,29782.
TEST(CalcolaSolaio, EsempioCalcolatoAMano) {
    const RisultatiSolaio r = CalcolaSolaio(Esempio());
    EXPECT_FALSE(r.altezzaInsufficiente);
    EXPECT_DOUBLE_EQ(r.caricoAccidentale, 180);
    EXPECT_DOUBLE_EQ(r.caricoPermanente, 304.2);
    EXPECT_DOUBLE_EQ(r.caricoTotale, 498.5);
    EXPECT_DOUBLE_EQ(r.luceDiCalcolo, 4.4);
    EXPECT_DOUBLE_EQ(r.sezione.spessore, 6);
    EXPECT_DOUBLE_EQ(r.sezione.areaSoletta, 36);
    EXPECT_DOUBLE_EQ(r.sezione.inerziaSoletta, 108);
    EXPECT_NEAR(r.sezione.baricentro, 6.35793, 1e-5);
    EXPECT_NEAR(r.sezione.inerzia, 1888.856, 1e-3);
    // The cut values are the shown texts read back: equal to the literals.
    EXPECT_EQ(r.taglio, 997);
    EXPECT_EQ(r.momento, 965.09);
    EXPECT_EQ(r.tau, 142.43);
    EXPECT_EQ(r.sigma, 1179.81);
    EXPECT_EQ(r.frecciaTotale, 0.4661);
    EXPECT_EQ(r.frecciaPermanente, 0.2978);
    EXPECT_FALSE(r.sigmaEccessiva || r.tauEccessiva || r.frecciaTotaleEccessiva || r.frecciaPermanenteEccessiva);
}

// A storey's floor below the span in cm / 25 (L 5: 20 cm); never a roof.
TEST(CalcolaSolaio, AltezzaMinima) {
    struct Caso {
        Posizione posizione;
        double altezza;
        bool domanda;
    };
    const Caso casi[] = {
        {Posizione::diPiano, 19, true}, {Posizione::diPiano, 20, false}, {Posizione::diCopertura, 19, false}};
    for (const Caso& caso : casi) {
        DatiSolaio d = Esempio();
        d.luce = 5;
        d.posizione = caso.posizione;
        d.altezza = caso.altezza;
        EXPECT_EQ(CalcolaSolaio(d).altezzaInsufficiente, caso.domanda) << caso.altezza;
    }
}

TEST(CalcolaSolaio, LuceDiCalcolo) {
    EXPECT_DOUBLE_EQ(velto::LuceDiCalcolo(1.5), 1.7);  // L + 0,2 is longer
    EXPECT_DOUBLE_EQ(velto::LuceDiCalcolo(4), 4.4);
    EXPECT_DOUBLE_EQ(velto::LuceDiCalcolo(2), 2.2);  // both the same
}

// The moment takes the smaller coefficient; the deflections the midspan one.
// Midspan 20, ends 16: M = 19,36 x 498,5 / 16 = 603,185; sigma = 60318 /
// 81,8 = 737,38; K = 28 / 384 x 440^4 / (20 x 2100000) = 65,0711; f_tot =
// 4,985 x 65,0711 / 1888,856 = 0,17173; f_perm = 3,185 x 65,0711 /
// 1888,856 = 0,10972.
TEST(CalcolaSolaio, Coefficienti) {
    DatiSolaio d = Esempio();
    d.mezzeria = 20;
    d.incastro = 16;
    const RisultatiSolaio r = CalcolaSolaio(d);
    EXPECT_EQ(r.momento, 603.18);
    EXPECT_EQ(r.sigma, 737.38);
    EXPECT_EQ(r.frecciaTotale, 0.1717);
    EXPECT_EQ(r.frecciaPermanente, 0.1097);
}

// Equal passes; a hundredth (ten-thousandth for a deflection) less marks.
TEST(CalcolaSolaio, SegnaSoloOltreLAmmissibile) {
    DatiSolaio d = Esempio();
    d.sigmaAmmissibile = 1179.81;
    d.tauAmmissibile = 142.43;
    d.frecciaTotaleAmmessa = 0.4661;
    d.frecciaPermanenteAmmessa = 0.2978;
    RisultatiSolaio r = CalcolaSolaio(d);
    EXPECT_FALSE(r.sigmaEccessiva || r.tauEccessiva || r.frecciaTotaleEccessiva || r.frecciaPermanenteEccessiva);
    d.sigmaAmmissibile = 1179.8;
    d.tauAmmissibile = 142.42;
    d.frecciaTotaleAmmessa = 0.466;
    d.frecciaPermanenteAmmessa = 0.2977;
    r = CalcolaSolaio(d);
    EXPECT_TRUE(r.sigmaEccessiva);
    EXPECT_TRUE(r.tauEccessiva);
    EXPECT_TRUE(r.frecciaTotaleEccessiva);
    EXPECT_TRUE(r.frecciaPermanenteEccessiva);
}

// Short and bare floors. Without a plank (spacing 0) the beam carries only
// itself: q 14,3, V 28,6, M = 19,36 x 14,3 / 10 = 27,6848, J = Jx = 572,
// tau = 2860 / 699,96 = 4,0859, sigma = 2768 / 81,8 = 33,838,
// f = 0,143 x 176,6216 / 572 = 0,04415.
// L 0,01, H 16: V = 0,01 x 498,5 / 2 = 2,4925; Lc = 0,21; M = 0,0441 x
// 498,5 / 10 = 2,1983; tau = 249 / 699,96 = 0,355; sigma = 219 / 81,8 =
// 2,677; K = 38 / 384 x 21^4 / 21000000 = 0,000916, so f below 0,00001.
TEST(CalcolaSolaio, CasiLimite) {
    struct Caso {
        const char* nome;
        double luce, altezza, interasse;
        double V, M, tau, sigma, fTot, fPerm;
    };
    const Caso casi[] = {
        {"senza tavellone", 4, 20, 0, 28.6, 27.68, 4.08, 33.83, 0.0441, 0.0441},
        {"L 0,01", 0.01, 16, 90, 2.49, 2.19, 0.35, 2.67, 0, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DatiSolaio d = Esempio();
        d.luce = caso.luce;
        d.altezza = caso.altezza;
        d.interasse = caso.interasse;
        d.frecciaTotaleAmmessa = caso.luce / 5;
        d.frecciaPermanenteAmmessa = caso.luce / 10;
        const RisultatiSolaio r = CalcolaSolaio(d);
        EXPECT_EQ(r.taglio, caso.V);
        EXPECT_EQ(r.momento, caso.M);
        EXPECT_EQ(r.tau, caso.tau);
        EXPECT_EQ(r.sigma, caso.sigma);
        EXPECT_EQ(r.frecciaTotale, caso.fTot);
        EXPECT_EQ(r.frecciaPermanente, caso.fPerm);
        EXPECT_FALSE(std::signbit(r.frecciaTotale));
        EXPECT_FALSE(r.frecciaTotaleEccessiva || r.frecciaPermanenteEccessiva);
    }
}

}  // namespace
