// The bending check of circular and annular sections: every refusal (with the
// results untouched), the window's two examples worked by hand, the mirrored
// section, the continuity of the region formulas, and the neutral axis
// against a strip integration of the cracked section written here.
#include "verifica_flessione_circolare.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using velto::VerificaFlessioneSezioneCircolare;

constexpr double kSentinella = -777;
constexpr double kPi = 3.14159265358979;

using Dati = std::array<double, 12>;
using Risultati = std::array<double, 13>;

struct Anello {
    double area, diametro;
};

struct Gruppo {
    double area, profondita;
};

Dati Sezione(double D, double Di, Anello a1, Anello a2, Gruppo g1, Gruppo g2, double M) {
    return {0, D, Di, a1.area, a1.diametro, a2.area, a2.diametro, g1.area, g1.profondita, g2.area, g2.profondita, M};
}

Risultati Verifica(const Dati& dati) {
    Risultati r;
    r.fill(kSentinella);
    const Dati copia = dati;
    VerificaFlessioneSezioneCircolare(dati, r);
    EXPECT_EQ(std::memcmp(dati.data(), copia.data(), sizeof dati), 0);  // NaN included
    return r;
}

// The window's examples: 10Ø16 = 20.11 cm² on a 50 cm circle, 1Ø20 = 3.14
// cm² at 3 and at 57 cm, 15,000 kg·m; the annulus adds a 40 cm hole and
// 5Ø18 = 12.72 cm² on a 46 cm circle.
constexpr Gruppo kSopra{3.14, 3}, kSotto{3.14, 57};
Dati Cerchio(double M) { return Sezione(60, 0, {20.11, 50}, {0, 0}, kSopra, kSotto, M); }
Dati Corona(double M) { return Sezione(60, 40, {20.11, 50}, {12.72, 46}, kSopra, kSotto, M); }

struct CasoStato {
    const char* nome;
    Dati dati;
    double stato;
};

TEST(VerificaFlessioneSezioneCircolare, StatiDellaConvalida) {
    const Anello a1{20.11, 50}, vuoto{0, 0};
    const Gruppo nessuno{0, 0};
    Dati infinito = Cerchio(1e6);
    infinito[11] = std::numeric_limits<double>::infinity();
    Dati nan = Cerchio(1e6);
    nan[6] = std::nan("");  // the diameter of an empty ring as well
    // clang-format off
    const CasoStato casi[] = {
        {"D = Di",                    Sezione(60, 60, a1, vuoto, kSopra, kSotto, 1e6), 1},
        {"Di = -1",                   Sezione(60, -1, a1, vuoto, kSopra, kSotto, 1e6), 1},
        {"D = 0 prima delle barre",   Sezione(0, 0, {20, -5}, vuoto, {1, 0.5}, kSotto, 1e6), 1},
        {"momento infinito",          infinito, 1},
        {"diametro NaN",              nan, 1},
        {"anello a D - 2",            Sezione(60, 0, {20.11, 58}, vuoto, kSopra, kSotto, 1e6), 0},
        {"anello a D - 1,9",          Sezione(60, 0, {20.11, 58.1}, vuoto, kSopra, kSotto, 1e6), 3},
        {"anello vuoto negativo",     Sezione(60, 0, a1, {0, -1}, kSopra, kSotto, 1e6), 3},
        {"gruppo a 2",                Sezione(60, 0, a1, vuoto, {3.14, 2}, kSotto, 1e6), 0},
        {"gruppo a 1,9",              Sezione(60, 0, a1, vuoto, kSopra, {3.14, 1.9}, 1e6), 3},
        {"corona: anello a Di + 2",   Sezione(60, 40, {20.11, 42}, vuoto, kSopra, kSotto, 1e6), 0},
        {"corona: anello a Di + 1",   Sezione(60, 40, a1, {12.72, 41}, kSopra, kSotto, 1e6), 3},
        {"corona: anello vuoto nel foro", Sezione(60, 40, a1, {0, 20}, kSopra, kSotto, 1e6), 0},
        {"corona: gruppo nel foro",   Sezione(60, 40, a1, vuoto, {3.14, 9}, kSotto, 1e6), 3},
        {"corona: gruppo a 8",        Sezione(60, 40, a1, vuoto, {3.14, 8}, {3.14, 52}, 1e6), 0},
        {"gruppi vuoti a 0",          Sezione(60, 0, a1, vuoto, nessuno, nessuno, 1e6), 0},
        {"gruppo vuoto oltre D - 2",  Sezione(60, 0, a1, vuoto, kSopra, {0, 58.1}, 1e6), 3},
        {"parete sotto 2 cm",         Sezione(60, 57, {20.11, 59}, vuoto, nessuno, nessuno, 1e6), 3},
        {"nessuna armatura",          Sezione(60, 40, vuoto, vuoto, {0, 3}, {0, 57}, 1e6), 2},
        {"aree a somma 0",            Sezione(60, 0, {5, 50}, {-5, 40}, nessuno, nessuno, 1e6), 2},
    };
    // clang-format on
    for (const CasoStato& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Risultati r = Verifica(caso.dati);
        EXPECT_EQ(r[0], caso.stato);
        if (caso.stato != 0) {
            for (int i = 1; i <= 12; ++i) EXPECT_EQ(r[i], kSentinella) << i;
        }
    }
}

TEST(VerificaFlessioneSezioneCircolare, MomentoNulloAzzeraIRisultati) {
    for (const Dati& dati : {Cerchio(0), Corona(0)}) {
        const Risultati r = Verifica(dati);
        for (double v : r) EXPECT_EQ(v, 0);
    }
}

TEST(VerificaFlessioneSezioneCircolare, ArrayCortiRifiutati) {
    std::array<double, 11> corti{};
    Risultati r{};
    EXPECT_THROW(VerificaFlessioneSezioneCircolare(corti, r), std::invalid_argument);
    const Dati d = Cerchio(1);
    std::array<double, 12> pochi{};
    EXPECT_THROW(VerificaFlessioneSezioneCircolare(d, pochi), std::invalid_argument);
}

// The solid circle, worked by hand. The root of S lies at α = 1.14106 rad,
// x = 30·(1 − cos α) = 17.501, s = 0.90908, c = 0.41663:
//   Sseg = 60³·(s³/12 − c·(α − s·c)/8) = 4947.8,
//   15·Ss = 15·(20.11·30·c + 3.14·(3 − x) + 3.14·(57 − x)) = 4947.6, S ≈ 0;
//   Iseg = 60⁴·(α·(1 + 4c²)/64 − s·c·(15 − 2s²)/192) = 50,272,
//   Is = 20.11·(30c)² + 20.11·50²/8 + 3.14·(3 − x)² + 3.14·(57 − x)² = 14,985,
//   I = 50,272 + 15·14,985 = 275,049;
//   σc = 1,500,000·17.501/275,049 = 95.44;
//   group 1: 15·1,500,000·(3 − 17.501)/275,049 = −1186.25,
//   group 2: 15·1,500,000·(57 − 17.501)/275,049 = 3231.14 (the largest,
//   position 6); ring 1's bars at 5 and 55 carry −1022.6 and 3067.5.
TEST(VerificaFlessioneSezioneCircolare, CerchioDellEsempio) {
    const Risultati r = Verifica(Cerchio(1500000));
    EXPECT_EQ(r[0], 0);
    EXPECT_NEAR(r[1], 17.50, 0.005);
    // 17 halvings: alpha is an odd multiple of pi / 2^17.
    const double alfa = std::acos(1 - r[1] / 30), passo = kPi / std::ldexp(1.0, 17);
    EXPECT_NEAR(std::fmod(std::round(alfa / passo), 2), 1, 0);
    EXPECT_NEAR(alfa / passo, std::round(alfa / passo), 1e-6);
    EXPECT_NEAR(r[2], -95.44, 0.005);
    EXPECT_EQ(r[3], 0);
    EXPECT_NEAR(r[4], -1022.64, 0.005);
    EXPECT_NEAR(r[5], 3067.53, 0.005);
    EXPECT_NEAR(r[8], -1186.25, 0.005);
    EXPECT_NEAR(r[9], 3231.14, 0.005);
    EXPECT_EQ(r[6], 0);
    EXPECT_EQ(r[7], 0);
    EXPECT_EQ(r[10], r[9]);
    EXPECT_EQ(r[11], r[8]);
    EXPECT_EQ(r[12], 6);
    EXPECT_FALSE(velto::SezioneCircolareVerificata(r, 97.5, 2600));
}

TEST(VerificaFlessioneSezioneCircolare, CoronaDellEsempio) {
    const Risultati r = Verifica(Corona(1500000));
    EXPECT_EQ(r[0], 0);
    EXPECT_NEAR(r[1], 20.03, 0.005);
    EXPECT_NEAR(r[2], -86.9, 0.05);
    EXPECT_NEAR(r[11], -1108.3, 0.05);
    EXPECT_NEAR(r[10], 2405.2, 0.05);
    EXPECT_TRUE(velto::SezioneCircolareVerificata(r, 97.5, 2600));
}

TEST(VerificaFlessioneSezioneCircolare, MomentoNegativoNelCerchio) {
    const Risultati r = Verifica(Cerchio(-1500000));
    EXPECT_EQ(r[0], 0);
    EXPECT_NEAR(r[1], 42.50, 0.005);
    EXPECT_EQ(r[2], 0);
    EXPECT_NEAR(r[3], -95.44, 0.005);
    EXPECT_NEAR(r[4], 3067.53, 0.005);  // ring 1's top bar, now stretched
    EXPECT_NEAR(r[5], -1022.64, 0.005);
    EXPECT_NEAR(r[8], -1186.25, 0.005);  // group 2, the upper one once mirrored
    EXPECT_NEAR(r[9], 3231.14, 0.005);
    EXPECT_EQ(r[10], r[9]);
    EXPECT_EQ(r[11], r[8]);
}

// M and -M: the axis mirrored, the edges and each ring's two bars exchanged,
// entries 8 and 9 keep their places (they follow the stretched side).
TEST(VerificaFlessioneSezioneCircolare, MomentoOppostoSpecchia) {
    const Dati sezioni[] = {Cerchio(1500000), Corona(1500000),
                            Sezione(80, 30, {30, 70}, {10, 40}, {0, 0}, {6, 70}, 4e6),
                            Sezione(50, 0, {12, 40}, {0, 0}, {2, 5}, {0, 0}, 8e5)};
    for (const Dati& positivo : sezioni) {
        Dati negativo = positivo;
        negativo[11] = -positivo[11];
        // The same section upside down carries -M as the first one carries M.
        Dati capovolto = negativo;
        std::swap(capovolto[7], capovolto[9]);
        capovolto[8] = positivo[10] != 0 ? positivo[1] - positivo[10] : 0;
        capovolto[10] = positivo[8] != 0 ? positivo[1] - positivo[8] : 0;
        const Risultati p = Verifica(positivo), n = Verifica(capovolto);
        ASSERT_EQ(p[0], 0);
        ASSERT_EQ(n[0], 0);
        EXPECT_NEAR(n[1], positivo[1] - p[1], 1e-9);
        EXPECT_NEAR(n[3], p[2], 1e-9);
        EXPECT_EQ(n[2], 0);
        EXPECT_NEAR(n[4], p[5], 1e-9);
        EXPECT_NEAR(n[5], p[4], 1e-9);
        EXPECT_NEAR(n[6], p[7], 1e-9);
        EXPECT_NEAR(n[7], p[6], 1e-9);
        EXPECT_NEAR(n[8], p[8], 1e-9);
        EXPECT_NEAR(n[9], p[9], 1e-9);
        EXPECT_EQ(n[10], p[10]);
        EXPECT_EQ(n[11], p[11]);
    }
}

TEST(VerificaFlessioneSezioneCircolare, SoloGruppoUnoConMomentoNegativo) {
    const Dati dati = Sezione(60, 0, {0, 0}, {0, 0}, {5, 50}, {0, 0}, -1e6);
    const Risultati r = Verifica(dati);
    ASSERT_EQ(r[0], 0);
    EXPECT_EQ(r[8], 0);
    EXPECT_GT(r[9], 0);
    EXPECT_EQ(r[12], 6);
    Dati positivo = dati;
    positivo[11] = 1e6;
    EXPECT_EQ(Verifica(positivo)[9], 0);
}

// Four strict comparisons, the compressed steel's among them.
TEST(SezioneCircolareVerificata, QuattroConfrontiStretti) {
    struct Caso {
        double cls_sopra, cls_sotto, trazione, compressione;
        bool verificata;
    };
    // clang-format off
    const Caso casi[] = {
        {-97.4, 0, 2599, -2599, true},
        {-97.5, 0, 100, -100, false},    // equal to the allowable
        {0, -97.5, 100, -100, false},
        {-50, 0, 2600, -100, false},
        {-50, 0, 100, -2600, false},     // compressed steel
        {-50, 0, 100, -3000, false},
    };
    // clang-format on
    for (const Caso& c : casi) {
        Risultati r{};
        r[2] = c.cls_sopra, r[3] = c.cls_sotto, r[10] = c.trazione, r[11] = c.compressione;
        EXPECT_EQ(velto::SezioneCircolareVerificata(r, 97.5, 2600), c.verificata) << c.trazione << c.compressione;
    }
    Risultati r{};
    EXPECT_FALSE(velto::SezioneCircolareVerificata(r, 0, 2600));
    EXPECT_FALSE(velto::SezioneCircolareVerificata(r, 97.5, 0));
}

// S and I of the annulus meet across the two region edges.
TEST(ProprietaSegmentoCircolare, ContinueAiBordiDelleRegioni) {
    const double D = 60, Di = 40, A1 = 20.11, A2 = 12.72, A3 = 3.14, A4 = 3.14, d3 = 3, d4 = 57, D1 = 50, D2 = 46;
    const double phi1 = std::atan(std::sqrt((D / Di) * (D / Di) - 1)), phi2 = kPi - phi1;
    const double e = 1e-9;
    using namespace velto;
    EXPECT_NEAR(MomentoStaticoSezioneCircolare(phi1 - e, D, A1, A2, A3, A4, d3, d4),
                MomentoStaticoSezioneAnulare(phi1 + e, D, Di, A1, A2, A3, A4, d3, d4), 1e-3);
    EXPECT_NEAR(MomentoInerziaSezioneCircolare(phi1 - e, D, A1, A2, A3, A4, d3, d4, D1, D2),
                MomentoInerziaSezioneAnulare(phi1 + e, D, Di, A1, A2, A3, A4, d3, d4, D1, D2), 1e-2);
    EXPECT_NEAR(MomentoStaticoSezioneAnulare(phi2 - e, D, Di, A1, A2, A3, A4, d3, d4),
                MomentoStaticoAnulareForoCompresso(phi2 + e, D, Di, A1, A2, A3, A4, d3, d4), 1e-3);
    EXPECT_NEAR(MomentoInerziaSezioneAnulare(phi2 - e, D, Di, A1, A2, A3, A4, d3, d4, D1, D2),
                MomentoInerziaAnulareForoCompresso(phi2 + e, D, Di, A1, A2, A3, A4, d3, d4, D1, D2), 1e-2);
    // Exactly on the edges too: the hole's chord ratio held within [-1, 1].
    EXPECT_TRUE(std::isfinite(MomentoStaticoSezioneAnulare(phi1, D, Di, A1, A2, A3, A4, d3, d4)));
    EXPECT_TRUE(std::isfinite(MomentoInerziaSezioneAnulare(phi2, D, Di, A1, A2, A3, A4, d3, d4, D1, D2)));
}

// The neutral axis of the cracked homogenised section found independently:
// the compressed concrete cut into 20,000 strips, each ring as its area at
// the centre, S(x) = 0 by bisection on x.
double AsseNeutroAStrisce(const Dati& d) {
    const double D = d[1], Di = d[2], R = D / 2, Ri = Di / 2;
    const auto larghezza = [&](double y) {
        const double dy = y - R;
        double b = dy * dy < R * R ? 2 * std::sqrt(R * R - dy * dy) : 0;
        if (dy * dy < Ri * Ri)
            b -= 2 * std::sqrt(Ri * Ri - dy * dy);
        return b;
    };
    const auto S = [&](double x) {
        const int strisce = 20000;
        const double h = x / strisce;
        double cls = 0;
        for (int i = 0; i < strisce; ++i) {
            const double y = (i + 0.5) * h;
            cls += larghezza(y) * h * (x - y);
        }
        const double acciaio = (d[3] + d[5]) * (R - x) + d[7] * (d[8] - x) + d[9] * (d[10] - x);
        return cls - 15 * acciaio;
    };
    double basso = 0, alto = D;
    while (alto - basso > 1e-6) {
        const double x = (basso + alto) / 2;
        (S(x) < 0 ? basso : alto) = x;
    }
    return (basso + alto) / 2;
}

TEST(VerificaFlessioneSezioneCircolare, AsseNeutroComeLeStrisce) {
    // clang-format off
    const Dati sezioni[] = {
        Cerchio(1500000),
        Corona(1500000),
        Sezione(80, 30, {60, 70}, {30, 40}, {0, 0}, {20, 70}, 4e6),    // the axis across the hole
        Sezione(50, 30, {40, 46}, {0, 0}, {10, 3}, {10, 47}, -2e6),    // thin wall, negative moment
        Sezione(40, 10, {0, 0}, {0, 0}, {0, 0}, {400, 38}, 1e6),       // the hole wholly compressed
    };
    // clang-format on
    for (const Dati& d : sezioni) {
        const Risultati r = Verifica(d);
        ASSERT_EQ(r[0], 0);
        // A negative moment presses the bottom: the strips run from there.
        Dati capovolto = d;
        if (d[11] < 0)
            for (int i : {8, 10}) capovolto[i] = d[i] != 0 ? d[1] - d[i] : 0;
        const double x = AsseNeutroAStrisce(capovolto);
        EXPECT_NEAR(d[11] < 0 ? d[1] - r[1] : r[1], x, 0.01) << d[1] << " " << d[2];
    }
}

}  // namespace
