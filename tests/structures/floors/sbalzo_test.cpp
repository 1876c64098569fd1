// The cantilever check on the opening values of its window (NP 140: h 140,
// tw 5.7, tf 8.6, Wx 81.8; plank "90 x 8"; loads 400, 100, 50, 38, 144, 0;
// beam weight 14.3; end load 110, couple 120; allowable 1600 and 924), and
// the cut of the values the floor windows show.
#include "sbalzo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "taglio.h"

namespace {

using velto::CalcolaSbalzo;
using velto::DatiSbalzo;
using velto::RisultatiSbalzo;
using velto::Taglia;

DatiSbalzo Apertura(double lunghezza, bool sismico) {
    DatiSbalzo d;
    d.lunghezza = lunghezza;
    d.interasse = 90;
    d.accidentale = 400;
    const double permanenti[] = {100, 50, 38, 144, 0};
    std::copy(std::begin(permanenti), std::end(permanenti), d.permanenti);
    d.pesoPutrella = 14.3;
    d.caricoEstremita = 110;
    d.coppiaEstremita = 120;
    d.altezza = 140;
    d.spessoreAnima = 5.7;
    d.spessoreAla = 8.6;
    d.moduloResistenza = 81.8;
    d.sigmaAmmissibile = 1600;
    d.tauAmmissibile = 924;
    d.sismico = sismico;
    d.protezione = 1.0;
    d.riduzione = 0.33;
    return d;
}

struct Atteso {
    const char* caso;
    DatiSbalzo dati;
    double V, M, sigma, tau;
    bool sigmaEccessiva, tauEccessiva;
};

// Worked by hand, loads on one beam in kg/m, s = 90 cm:
// qacc = 400 x 0,9 = 360; qperm = 332 x 0,9 = 298,8; P = 99; Mc = 108.
// Si, I 1, psi 0,33: qs = (118,8 + 298,8) x 0,4 = 167,04; qd = 14,3 x 1,4 =
//   20,02; qtot = 845,86; Ps = 39,6; V = 1691,72 + 138,6 = 1830,32;
//   M = 4 x 422,93 + 2 x 138,6 + 108 = 2076,92; sigma = 207692 / 81,8 =
//   2539,02..; tau = 183032 / ((140 - 17,2) x 5,7) = 183032 / 699,96 = 261,489.
// No: qtot = 673,1; V = 1346,2 + 99; M = 1346,2 + 198 + 108;
//   sigma = 165220 / 81,8 = 2019,8; tau = 144520 / 699,96 = 206,469.
// End actions 0 (Si): V = 2 x 845,86 = 1691,72, M = 4 x 422,93.
// I 1,4, psi 0,5: qs = (180 + 298,8) x 0,56 = 268,128; qd = 14,3 x 1,56 =
//   22,308; qtot = 949,236; Ps = 55,44; V = 1898,472 + 154,44 = 2052,912;
//   M = 1898,472 + 308,88 + 108 = 2315,352; sigma = 231535 / 81,8 = 2830,501;
//   tau = 205291 / 699,96 = 293,29..
// L 0,01, planks 38 and beam 14,3 alone, No: qtot = 34,2 + 14,3 = 48,5;
//   V = 0,485; M = 0,0001 x 24,25 = 0,0024; tau = 48 / 699,96 = 0,068.
std::vector<Atteso> Casi() {
    std::vector<Atteso> casi = {
        {"Si", Apertura(2, true), 1830.32, 2076.92, 2539.02, 261.48, true, false},
        {"No", Apertura(2, false), 1445.2, 1652.2, 2019.8, 206.46, true, false},
    };
    DatiSbalzo zero = Apertura(2, true);
    zero.caricoEstremita = zero.coppiaEstremita = 0;
    casi.push_back({"estremita 0", zero, 1691.72, 1691.72, 2068.11, 241.68, true, false});
    DatiSbalzo protetto = Apertura(2, true);
    protetto.protezione = 1.4;
    protetto.riduzione = 0.5;
    casi.push_back({"I 1,4 psi 0,5", protetto, 2052.91, 2315.35, 2830.5, 293.28, true, false});
    DatiSbalzo corto = Apertura(0.01, false);
    corto.accidentale = corto.caricoEstremita = corto.coppiaEstremita = 0;
    const double soloTavelloni[] = {0, 0, 38, 0, 0};
    std::copy(std::begin(soloTavelloni), std::end(soloTavelloni), corto.permanenti);
    casi.push_back({"L 0,01", corto, 0.48, 0, 0, 0.06, false, false});
    return casi;
}

TEST(CalcolaSbalzo, CasiCalcolatiAMano) {
    for (const Atteso& caso : Casi()) {
        SCOPED_TRACE(caso.caso);
        const RisultatiSbalzo r = CalcolaSbalzo(caso.dati);
        // The cut values are the shown texts read back: equal to the literal.
        EXPECT_EQ(r.taglio, caso.V);
        EXPECT_EQ(r.momento, caso.M);
        EXPECT_EQ(r.sigma, caso.sigma);
        EXPECT_EQ(r.tau, caso.tau);
        EXPECT_EQ(r.sigmaEccessiva, caso.sigmaEccessiva);
        EXPECT_EQ(r.tauEccessiva, caso.tauEccessiva);
    }
    EXPECT_NEAR(CalcolaSbalzo(Apertura(2, true)).caricoTotale, 845.86, 1e-9);
}

// Only a stress above its allowable value is marked.
TEST(CalcolaSbalzo, SegnaSoloOltreLAmmissibile) {
    DatiSbalzo d = Apertura(2, true);
    d.sigmaAmmissibile = 2539.02;
    d.tauAmmissibile = 261.48;
    RisultatiSbalzo r = CalcolaSbalzo(d);
    EXPECT_FALSE(r.sigmaEccessiva);
    EXPECT_FALSE(r.tauEccessiva);
    d.sigmaAmmissibile = 2539.01;
    d.tauAmmissibile = 261.47;
    r = CalcolaSbalzo(d);
    EXPECT_TRUE(r.sigmaEccessiva);
    EXPECT_TRUE(r.tauEccessiva);
}

// The window's longest length, 20 m, refuses no cantilever that can pass:
// the strongest beam, NP 400 in Fe 510 (Wx 1461, allowable 2400), between
// the lightest planks ("50 x 3", 25 kg/m2, 50 cm apart) with nothing on them
// but the 200 kg/m2 of a room carries q = 225 x 0,5 + 92,5 = 205 kg/m. At
// 18,45 m: M = 205 x 340,4025 / 2 = 34891,25, sigma = 2388,17; at 18,5 m:
// M = 205 x 342,25 / 2 = 35080,62, sigma = 2401,13, over.
TEST(CalcolaSbalzo, PiuLungoCheRegge) {
    DatiSbalzo d;
    d.interasse = 50;
    d.accidentale = 200;
    d.permanenti[2] = 25;
    d.pesoPutrella = 92.5;
    d.altezza = 400;
    d.spessoreAnima = 14.4;
    d.spessoreAla = 21.6;
    d.moduloResistenza = 1461;
    d.sigmaAmmissibile = 2400;
    d.tauAmmissibile = 1386;
    d.lunghezza = 18.45;
    const RisultatiSbalzo regge = CalcolaSbalzo(d);
    EXPECT_EQ(regge.momento, 34891.25);
    EXPECT_EQ(regge.sigma, 2388.17);
    EXPECT_FALSE(regge.sigmaEccessiva || regge.tauEccessiva);
    d.lunghezza = 18.5;
    const RisultatiSbalzo oltre = CalcolaSbalzo(d);
    EXPECT_EQ(oltre.momento, 35080.62);
    EXPECT_EQ(oltre.sigma, 2401.13);
    EXPECT_TRUE(oltre.sigmaEccessiva);
}

// The cut gives the value of the text shown: never FormattaNumero's extra
// last digit, never a negative zero.
TEST(Taglia, ValoreDelTestoMostrato) {
    struct Caso {
        double valore;
        int decimali;
        double atteso;
    };
    const Caso casi[] = {
        {1830.3199999999997, 2, 1830.32},
        {261.489, 2, 261.48},
        {0.005, 3, 0.005},
        {51.033, 2, 51.03},
        {0.004, 2, 0},
        {2539.0220048899756, 2, 2539.02},
        {1234567.891, -2, 1234567.89},
        {-2.567, 2, -2.56},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.valore);
        EXPECT_EQ(Taglia(caso.valore, caso.decimali), caso.atteso);
    }
    EXPECT_FALSE(std::signbit(Taglia(-0.001, 2)));
}

}  // namespace
