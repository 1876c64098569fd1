// The stone balcony check from the window's start values, with the working
// of each figure by hand; the geometry refusals; the overturning questions.
#include "verifica_balcone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "formato_migliaia.h"

namespace {

using velto::CalcolaBalcone;
using velto::DatiBalcone;
using velto::EsitoBalcone;

// The window's start values, allowable stresses 0, zone "No".
DatiBalcone Partenza(int tipo) {
    // Each array keeps index 0 at zero, and the cases below address values from index 1: Geo2[9]
    // is the Lm of the working, Geo2[4] the L and Geo2[5] the B.
    DatiBalcone d;
    d.Tipo = tipo;
    d.Geo1 = {0, 0.3, 0.2, 0.4, 1.1, 1.3};
    d.Geo2 = {0, 0.125, 1.25, 0.5, 1.5, 0.2, 0.5, 0.2, 0.3, 1.1};
    d.Geo3 = {0, 0.125, 1.25, 0.5, 1.5, 0.4, 1.1};
    // Carichi[3] and Carichi[4] are the two 3000 weights that multiply slab and corbel volumes in
    // the working below, and Carichi[1] is the 20 that is added once per metre of width.
    d.Carichi = {0, 20, 400, 3000, 3000};
    return d;
}

// Results 1 to 7 as the window shows them.
std::vector<std::string> Mostrati(const EsitoBalcone& esito) {
    // Risultati[0] is the status and is left out; the expected strings carry a decimal comma, so
    // FormatoSchema("###0.0") turns 6.74 into "6,7".
    std::vector<std::string> testi;
    for (int i = 1; i <= 7; ++i) testi.push_back(velto::FormatoSchema(esito.Risultati[i], "###0.0"));
    return testi;
}

// Stands in for the window's question: it records every cause text it is asked about and returns
// risposta. The default true means "continue anyway".
struct Domande {
    std::vector<std::string> cause;
    bool risposta = true;
    EsitoBalcone Calcola(const DatiBalcone& d) {
        // The lambda captures this, so causes pile up across calls on one Domande;
        // RibaltamentoUgualeNonAvvisa relies on this when it reads the count after a second call.
        return CalcolaBalcone(d, [this](const std::string& causa) {
            cause.push_back(causa);
            return risposta;
        });
    }
};

TEST(CalcolaBalcone, RisultatiPerTipo) {
    struct Caso {
        const char* nome;
        DatiBalcone dati;
        std::vector<std::string> attesi;
    };
    // Kind 2, c = s = 0. Slab: g = 3000*.125*1.25 + 20 + 400*1.25 = 988.75;
    //   Mo1 = 988.75*.5^2/2 + 20*1.25*.5 = 136.09; Ms1 = 468.75*2^2/2 = 937.5.
    //   La 1.25 > Lm 1.1: w = 2.5, d = .15, g' = 937.5 + 40 + 1000 = 1977.5,
    //   Mo2 = 1977.5*.15^2/2 + 20*2.5*.15 = 29.75 (x1.5 = 44.6),
    //   Ms2 = 937.5*1.1^2/2 = 567.2: no warning.
    //   Mb = 988.75*1.5^2/8 - 468.75*.5^2/2 = 219.49 > Mo1;
    //   r1 = 6*219.49/(1.25*.125^2)*1e-4 = 6.74;
    //   V = max(988.75*.5 + 25, 988.75*.75) = 741.56; r2 = 9V/(2*1.25*.125)*1e-4 = 2.14.
    // Corbel: a = 1.25, gs = 988.75; Vs = 988.75*1.25 + 25 + 3000*.2*(.3*1.1/2 + .2*1.1)
    //   = 1491.94; Ms = 988.75*1.25^2/2 + 31.25 + 600*(.3*1.21/6 + .2*1.21/2) = 912.61;
    //   r3 = 6*912.61/(.2*.5^2)*1e-4 = 10.95; r4 = 3*1491.94/(2*.2*.5)*1e-4 = 2.24;
    //   r5 = (6*912.61/.3 + 5*1491.94)/(.2*.3)*1e-4 = 42.85.
    DatiBalcone mensole = Partenza(2);
    // Kind 3, NP 140 (b 66, P 14.3, Wx 81.8, h 140, tw 5.7, tf 8.6): slab as kind 2;
    //   Vs = 1235.94 + 25 + 14.3*1.1 = 1276.67; Ms = 772.46 + 31.25 + 14.3*1.1^2/2 = 812.36;
    //   r6 = 100*812.36/81.8 = 993.11; r7 = 100*1276.67/((140 - 17.2)*5.7) = 182.39;
    //   r5 = (6*812.36/.4 + 5*1276.67)/(.066*.4)*1e-4 = 70.34.
    DatiBalcone putrelle = Partenza(3);
    // NP 120 (b 58, P 11.1, Wx 54.5, h 120, tw 5.1, tf 7.7): Vs = 1273.15, Ms = 810.43;
    //   r6 = 81042.6/54.5 = 1487.02; r7 = 127314.8/(104.6*5.1) = 238.66;
    //   r5 = (12156.4 + 6365.7)/(.058*.4)*1e-4 = 79.84.
    DatiBalcone np120 = Partenza(3);
    // Partenza leaves the kind-3 profile at NP 140, as the working above assumes; only this string
    // changes the section figures.
    np120.Putrella = "120";
    // Kind 1: g1 = 3000*1.3*.2 + 40 + 400*1.3 = 1340;
    //   V = 1340*1.1 + 3000*1.3*.1*1.1/2 + 20*1.3 = 1714.5;
    //   M = 1340*1.21/2 + 3000*1.3*.1*1.21/6 + 20*1.3*1.1 = 917.95;
    //   r1 = 6*917.95/(1.3*.09)*1e-4 = 4.71; r2 = 9*1714.5/(2*1.3*.3)*1e-4 = 1.98;
    //   r5 = (6*917.95/.4 + 5*1714.5)/(1.3*.4)*1e-4 = 4.30.
    DatiBalcone lastra = Partenza(1);
    // Kind 2, seismic, c .4 and s .33: g = 1.4*468.75 + 28 + 1.132*500 = 1250.25;
    //   Mo1 = 1250.25*.125 + 1.4*25*.5 = 173.78; Mb = 278.09 - .6*468.75*.125 = 242.93;
    //   r1 = 6*242.93/.01953125*1e-4 = 7.46; V = max(1250.25*.5 + 35, 741.56) = 741.56: 2.14;
    //   gs = 1.4*468.75 + 28 + 1.132*500 = 1250.25; Vs = 1562.81 + 35 + 1.4*231 = 1921.21;
    //   Ms = 976.76 + 43.75 + 1.4*108.9 = 1172.97; r3 = 6*1172.97/.05*1e-4 = 14.08;
    //   r4 = 3*1921.21/.2*1e-4 = 2.88; r5 = (23459.4 + 9606.1)/.06*1e-4 = 55.11.
    DatiBalcone sismico = Partenza(2);
    // The working's c .4 and s .33 apply only here; s alone would be ignored, as
    // SoloLaZonaSismicaLeggeS shows.
    sismico.ZonaSismica = true;
    sismico.s = 0.33;
    // A result a kind does not compute shows as "0,0": results 6 and 7 for the corbel and slab
    // kinds, and 3 and 4 for the steel-beam kind.
    const Caso casi[] = {
        {"mensole", mensole, {"6,7", "2,1", "11,0", "2,2", "42,9", "0,0", "0,0"}},
        {"putrelle NP 140", putrelle, {"6,7", "2,1", "0,0", "0,0", "70,3", "993,1", "182,4"}},
        {"putrelle NP 120", np120, {"6,7", "2,1", "0,0", "0,0", "79,8", "1487,0", "238,7"}},
        {"lastra semplice", lastra, {"4,7", "2,0", "0,0", "0,0", "4,3", "0,0", "0,0"}},
        {"mensole in zona sismica", sismico, {"7,5", "2,1", "14,1", "2,9", "55,1", "0,0", "0,0"}},
    };
    for (const Caso& caso : casi) {
        Domande domande;
        const EsitoBalcone esito = domande.Calcola(caso.dati);
        EXPECT_EQ(esito.Risultati[0], 0) << caso.nome;
        // None of the start geometries reaches an overturning or projection question, so no cause
        // is recorded.
        EXPECT_TRUE(domande.cause.empty()) << caso.nome;
        EXPECT_EQ(Mostrati(esito), caso.attesi) << caso.nome;
        // Partenza leaves every allowable stress at zero, so each positive result exceeds it.
        EXPECT_FALSE(velto::BalconeSicuro(caso.dati, esito)) << caso.nome;  // allowable 0
    }
}

TEST(CalcolaBalcone, SoloLaZonaSismicaLeggeS) {
    DatiBalcone d = Partenza(2);
    d.s = 1.0;  // the dialog's choice, outside a seismic zone
    // s set to 1 outside a seismic zone must display exactly as the untouched start values do.
    EXPECT_EQ(Mostrati(Domande{}.Calcola(d)), Mostrati(Domande{}.Calcola(Partenza(2))));
}

// 1.5·Mo1 = 779.06 exceeds Ms1 = 527.34, so the side-overhang question is asked.
TEST(CalcolaBalcone, AvvisoSbalziLaterali) {
    // Ls 1.0, L 0.5: Mo1 = 988.75*1/2 + 20*1.25*1 = 519.375, 1.5*Mo1 = 779.06;
    // Ms1 = 468.75*1.5^2/2 = 527.34.
    DatiBalcone d = Partenza(2);
    d.Geo2[3] = 1.0;
    d.Geo2[4] = 0.5;
    // B is lowered to 0.2 so that it stays within the new L 0.5; the geometry check refuses B > L,
    // as in the case "2 B > L".
    d.Geo2[5] = 0.2;
    Domande no;
    no.risposta = false;
    const EsitoBalcone fermato = no.Calcola(d);
    EXPECT_EQ(no.cause, std::vector<std::string>{velto::kCausaSbalziLaterali});
    // Answering no stops the calculation. The whole array must then equal one with status 1 and
    // every other entry value-initialised.
    EXPECT_EQ(fermato.Risultati, (EsitoBalcone{{1}}.Risultati));

    Domande si;
    const EsitoBalcone avanti = si.Calcola(d);
    EXPECT_EQ(avanti.Risultati[0], 0);
    EXPECT_NE(avanti.Risultati[1], 0);
    // Answering yes computes all results and marks the warning as accepted on the result.
    EXPECT_TRUE(avanti.AvvisoAccettato);
    d.MaterialiS = {0, 200, 200};
    d.MaterialiT = {0, 200, 200};
    // Even with allowables of 200 the accepted warning makes the balcony unsafe, while the
    // warning-free start values pass with the same allowables on the next line.
    EXPECT_FALSE(velto::BalconeSicuro(d, avanti));
    EXPECT_TRUE(velto::BalconeSicuro(d, si.Calcola(Partenza(2))));
}

TEST(CalcolaBalcone, AvvisoSportoLastra) {
    // Lm 0.3: d = .95, Mo2 = 1977.5*.95^2/2 + 20*2.5*.95 = 939.85 > Ms2 = 937.5*.09/2 = 42.19.
    DatiBalcone d = Partenza(2);
    // With Lm 0.3 the slab juts 0.95 past the corbels. Mo2 = 939.85 exceeds Ms2 = 42.19, which
    // raises the projection question instead of the side one.
    d.Geo2[9] = 0.3;
    Domande domande;
    domande.risposta = false;
    EXPECT_EQ(domande.Calcola(d).Risultati[0], 1);
    ASSERT_EQ(domande.cause.size(), 1u);
    // The cause text is compared with its padding spaces, because AvvisoInstabilita places it
    // verbatim between the two fixed lines.
    EXPECT_EQ(domande.cause[0], " CAUSA SPORTO LASTRA SU MENSOLE        ");
    EXPECT_EQ(velto::AvvisoInstabilita(domande.cause[0]),
              "LA LASTRA POTREBBE ESSERE INSTABILE !\n CAUSA SPORTO LASTRA SU MENSOLE        \n"
              "           CONTINUARE COMUNQUE       ");
}

TEST(CalcolaBalcone, RibaltamentoUgualeNonAvvisa) {
    // q 0, qr 100, gamma 360, S .5, La 1, Ls 1, L 1 (Lm 1.1 > La: no projection
    // test): p = 180; Mo1 = (180 + 100)/2 + 100 = 240, 1.5*Mo1 = 360 = Ms1 = 180*2^2/2.
    DatiBalcone d = Partenza(2);
    // The comma operator sets S, La, Ls and L in one statement. B keeps its 0.2 and so stays
    // within L 1.
    d.Geo2[1] = 0.5, d.Geo2[2] = 1, d.Geo2[3] = 1, d.Geo2[4] = 1;
    d.Carichi = {0, 100, 0, 360, 3000};
    Domande domande;
    // 1.5·Mo1 and Ms1 are both exactly 360, so the comparison must be strict for no question to be
    // asked.
    EXPECT_EQ(domande.Calcola(d).Risultati[0], 0);
    EXPECT_TRUE(domande.cause.empty());
    // Mo1 = (180 + 100.01)/2 + 100.01 = 240.015, so 1.5·Mo1 = 360.0225 > 360 and the question is
    // asked.
    d.Carichi[1] = 100.01;
    domande.Calcola(d);
    EXPECT_EQ(domande.cause.size(), 1u);
}

TEST(CalcolaBalcone, TensioneUgualeAllAmmissibilePassa) {
    DatiBalcone d = Partenza(1);
    const EsitoBalcone esito = Domande{}.Calcola(d);
    // Allowables are set exactly to the computed r1 and r2, so a stress equal to its allowable
    // must pass.
    d.MaterialiS[1] = esito.Risultati[1];
    d.MaterialiT[1] = esito.Risultati[2];
    EXPECT_TRUE(velto::BalconeSicuro(d, esito));
    // One representable step below r2 already fails, which pins the comparison to "not greater
    // than".
    d.MaterialiT[1] = std::nextafter(esito.Risultati[2], 0.0);
    EXPECT_FALSE(velto::BalconeSicuro(d, esito));
}

TEST(ProvaGeometriaBalcone, MessaggiInOrdine) {
    struct Caso {
        const char* nome;
        DatiBalcone dati;
        const char* prima;  // nullptr: accepted
        const char* seconda;
    };
    // Builds start values of one kind and then applies a single change to them.
    const auto con = [](int tipo, const std::function<void(DatiBalcone&)>& cambia) {
        DatiBalcone d = Partenza(tipo);
        cambia(d);
        return d;
    };
    const char* lastra = "DIMENSIONI DELLA LASTRA NON ACCETTABILI !";
    const char* mensola = "DIMENSIONI DELLA MENSOLA NON ACCETTABILI !";
    const char* putrella = "DIMENSIONI DELLA PUTRELLA NON ACCETTABILI !";
    // Each refusal is a pair: a heading naming the part (slab, corbel or steel beam) and a padded
    // cause. Many cases also spoil a second field that a later check would refuse, so the expected
    // message shows which check runs first.
    const char* rastremazione = "LA RASTREMAZIONE DEVE ESSERE VERSO L'ESTERNO";
    // clang-format off
    const Caso casi[] = {
        {"1 di partenza", Partenza(1), nullptr, nullptr},
        {"1 He = Hi", con(1, [](auto& d) { d.Geo1[2] = 0.3; }), nullptr, nullptr},
        {"1 He > Hi 0", con(1, [](auto& d) { d.Geo1[1] = 0; d.Geo1[3] = 0; }),
         "  DIMENSIONI DELLA LASTRA NON ACCETTABILI !", rastremazione},
        {"1 Hi 0", con(1, [](auto& d) { d.Geo1[1] = 0; d.Geo1[2] = 0; }), lastra, "  SEZIONE DI ALTEZZA NULLA ALL'INCASTRO  "},
        {"1 Pm 0", con(1, [](auto& d) { d.Geo1[3] = 0; d.Geo1[4] = 0; }), lastra, "  PRESA DI LUNGHEZZA NULLA   "},
        {"1 La 0", con(1, [](auto& d) { d.Geo1[4] = 0; d.Geo1[5] = 0; }), lastra, "     AGGETTO NULLO   "},
        {"1 B 0", con(1, [](auto& d) { d.Geo1[5] = 0; }), lastra, "     LUNGHEZZA NULLA   "},
        {"2 di partenza", Partenza(2), nullptr, nullptr},
        {"2 B = L", con(2, [](auto& d) { d.Geo2[5] = 1.5; }), nullptr, nullptr},
        {"2 S 0", con(2, [](auto& d) { d.Geo2[1] = 0; d.Geo2[2] = 0; }), lastra, "  SEZIONE DI ALTEZZA NULLA  "},
        {"2 La 0", con(2, [](auto& d) { d.Geo2[2] = 0; d.Geo2[5] = 2; }), lastra, "  LARGHEZZA NULLA  "},
        {"2 B > L", con(2, [](auto& d) { d.Geo2[5] = 1.51; }), lastra, "  CAMPATA CENTRALE TROPPO CORTA  "},
        {"2 B 0", con(2, [](auto& d) { d.Geo2[5] = 0; d.Geo2[6] = 0; }), mensola, "  BASE NULLA  "},
        {"2 Hi 0", con(2, [](auto& d) { d.Geo2[6] = 0; }), mensola, "  SEZIONE DI ALTEZZA NULLA ALL'INCASTRO  "},
        {"2 He > Hi", con(2, [](auto& d) { d.Geo2[7] = 0.51; d.Geo2[8] = 0; }), mensola, rastremazione},
        {"2 Pm 0", con(2, [](auto& d) { d.Geo2[8] = 0; d.Geo2[9] = 0; }), mensola, "  PRESA DI LUNGHEZZA NULLA  "},
        {"2 Lm 0", con(2, [](auto& d) { d.Geo2[9] = 0; }), mensola, "     AGGETTO NULLO   "},
        {"3 di partenza", Partenza(3), nullptr, nullptr},
        {"3 S 0", con(3, [](auto& d) { d.Geo3[1] = 0; d.Geo3[2] = 0; }), lastra, "  SEZIONE DI ALTEZZA NULLA  "},
        {"3 La 0", con(3, [](auto& d) { d.Geo3[2] = 0; d.Geo3[4] = 0; }), lastra, "  LARGHEZZA NULLA  "},
        {"3 L .06 NP 140", con(3, [](auto& d) { d.Geo3[4] = 0.06; d.Geo3[5] = 0; }), lastra, "  CAMPATA CENTRALE TROPPO CORTA  "},
        {"3 L .06 NP 120", con(3, [](auto& d) { d.Geo3[4] = 0.06; d.Putrella = "120"; }), nullptr, nullptr},
        {"3 Pm 0", con(3, [](auto& d) { d.Geo3[5] = 0; d.Geo3[6] = 0; }), putrella, "  PRESA DI LUNGHEZZA NULLA  "},
        {"3 Lm 0", con(3, [](auto& d) { d.Geo3[6] = 0; }), putrella, "     AGGETTO NULLO   "},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        // An empty result means accepted. Otherwise first and second hold the two message lines.
        const auto refuso = velto::ProvaGeometriaBalcone(caso.dati);
        // A null prima marks an accepted case, among them the bounds B = L and L 0.06 with NP 120.
        // 0.06 m is at least the 58 mm flange of NP 120 but below the 66 mm of NP 140.
        if (!caso.prima) {
            EXPECT_FALSE(refuso) << caso.nome;
            continue;
        }
        // ASSERT stops this case before the optional is read when it is unexpectedly empty.
        ASSERT_TRUE(refuso) << caso.nome;
        EXPECT_EQ(refuso->first, caso.prima) << caso.nome;
        EXPECT_EQ(refuso->second, caso.seconda) << caso.nome;
    }
}

}  // namespace
