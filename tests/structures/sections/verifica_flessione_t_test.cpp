// The bending check of flanged sections: the worked examples, every refusal
// (with the results untouched), and the depths at the limits.
#include "verifica_flessione_t.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Fills the result array before every call, so a refusal shows as entries 1 to 13 still holding
// it; no result expected here equals it.
constexpr double kSentinella = -777;

using Dati = std::array<double, 24>;

// One reinforcement layer as Sezione packs it: area first, then depth.
struct Strato {
    double area, profondita;
};

// Slot 0 stays 0, slots 1 to 6 take B1, bw, B2, H, s1, s2, slot 23 the moment, and layer i fills
// slots 7 + 2i and 8 + 2i. So at most eight layers fit, the eighth in slots 21 and 22, and layers
// not given stay at area 0, depth 0.
Dati Sezione(double B1, double bw, double B2, double H, double s1, double s2, std::vector<Strato> strati, double M) {
    Dati d{};
    d[1] = B1, d[2] = bw, d[3] = B2, d[4] = H, d[5] = s1, d[6] = s2, d[23] = M;
    for (std::size_t i = 0; i < strati.size(); ++i) {
        d[7 + 2 * i] = strati[i].area;
        d[8 + 2 * i] = strati[i].profondita;
    }
    return d;
}

// r starts as all sentinels and the input is copied before the call, so the test also fails if the
// function writes into its input.
std::array<double, 14> Verifica(const Dati& dati) {
    std::array<double, 14> r;
    r.fill(kSentinella);
    const Dati copia = dati;
    velto::VerificaFlessioneSezioneT(dati, r);
    EXPECT_EQ(std::memcmp(dati.data(), copia.data(), sizeof dati), 0);  // NaN included
    return r;
}

// The rectangle of the window's example: 30 x 80, 6.03 cm² at 3, 7.16 at 77.
Dati Rettangolo(double M) { return Sezione(30, 30, 30, 80, 0, 0, {{6.03, 3}, {0, 0}, {0, 0}, {7.16, 77}}, M); }

TEST(VerificaFlessioneSezioneT, RettangoloMomentoPositivo) {
    const auto r = Verifica(Rettangolo(500000));
    EXPECT_EQ(r[0], 0);
    EXPECT_NEAR(r[1], 18.1619, 5e-5);
    // The 18th midpoint: an odd multiple of 80 / 2^18.
    const double passo = 80 / std::ldexp(1.0, 18);
    // The depth is a bisection midpoint on [0, 80]. The k-th midpoint is an odd multiple of 80 /
    // 2^k, here k = 18 (about 0.000305), and fmod of the quotient by 2 is exactly 1 only for odd
    // multiples.
    EXPECT_EQ(std::fmod(r[1] / passo, 2), 1);
    EXPECT_NEAR(r[2], -20.07, 0.005);
    EXPECT_EQ(r[3], 0);
    // The layer at depth 3 lies above the axis at 18.16, so its stress is negative; the one at 77
    // lies below it and is positive.
    EXPECT_NEAR(r[4], -251.30, 0.005);
    EXPECT_NEAR(r[7], 975.19, 0.005);
    // Empty layers 2 and 3 and the eighth, never given, report 0 rather than keeping the sentinel.
    EXPECT_EQ(r[5], 0);
    EXPECT_EQ(r[11], 0);
    // r[12] takes the tensioned layer's stress and r[13] the compressed one's, which is why the
    // pairing swaps in the negative-moment test.
    EXPECT_EQ(r[12], r[7]);
    EXPECT_EQ(r[13], r[4]);
}

// Turned upside down: the axis 16.4114 from the bottom edge.
TEST(VerificaFlessioneSezioneT, RettangoloMomentoNegativo) {
    const auto r = Verifica(Rettangolo(-500000));
    EXPECT_EQ(r[0], 0);
    // 80 − 16.4114 = 63.5886: the depth is still measured from the top edge, and now the top
    // concrete stress r[2] is 0 while the bottom one r[3] is compressed.
    EXPECT_NEAR(r[1], 63.5886, 5e-5);
    EXPECT_EQ(r[2], 0);
    EXPECT_NEAR(r[3], -20.74, 0.005);
    EXPECT_NEAR(r[4], 1148.79, 0.005);
    EXPECT_NEAR(r[7], -254.29, 0.005);
    EXPECT_EQ(r[12], r[4]);
    EXPECT_EQ(r[13], r[7]);
}

TEST(VerificaFlessioneSezioneT, TConAsseNellAla) {
    // A top flange 100 wide and 15 thick: the axis at 12.5986 falls inside it, and the layer at 11
    // lies above the axis.
    const auto r = Verifica(Sezione(100, 30, 30, 80, 15, 0, {{6.03, 3}, {2.26, 11}, {9.17, 77}}, 800000));
    EXPECT_EQ(r[0], 0);
    EXPECT_NEAR(r[1], 12.5986, 5e-5);
    EXPECT_NEAR(r[2], -15.61, 0.005);
    EXPECT_NEAR(r[12], 1197.11, 0.005);
    EXPECT_NEAR(r[13], -178.42, 0.005);
}

TEST(VerificaFlessioneSezioneT, MomentoNulloAzzeraIRisultati) {
    // With zero moment the status and every result, depth included, are 0, not the sentinel.
    const auto r = Verifica(Rettangolo(0));
    for (double v : r) EXPECT_EQ(v, 0);
}

struct CasoRifiuto {
    const char* nome;
    Dati dati;
    // The cases below expect 1 for geometry, non-finite and negative-depth refusals, 2 for no
    // reinforcement, 3 for depths outside [2, H − 2], and 4 for a negative area or areas summing
    // to 0.
    double stato;
};

const double kInf = std::numeric_limits<double>::infinity();

TEST(VerificaFlessioneSezioneT, RifiutiLascianoIRisultati) {
    const std::vector<Strato> buoni{{6.03, 3}, {0, 0}, {0, 0}, {7.16, 77}};
    Dati infinito = Rettangolo(1000);
    infinito[23] = kInf;
    Dati nan = Rettangolo(1000);
    // Slot 20 is the seventh layer's depth, and its area in slot 19 stays 0: a NaN depth is
    // refused even on an empty layer, while finite out-of-range depths of empty layers are
    // ignored.
    nan[20] = std::nan("");  // the depth of an empty layer as well
    // clang-format off
    const CasoRifiuto casi[] = {
        {"H 0",                Sezione(30, 30, 30, 0, 0, 0, buoni, 1000), 1},
        {"B1 0",               Sezione(0, 30, 30, 80, 0, 0, buoni, 1000), 1},
        {"bw negativa",        Sezione(30, -1, 30, 80, 0, 0, buoni, 1000), 1},
        {"B2 0",               Sezione(30, 30, 0, 80, 0, 0, buoni, 1000), 1},
        {"s1 negativo",        Sezione(30, 30, 30, 80, -1, 0, buoni, 1000), 1},
        {"s2 negativo",        Sezione(30, 30, 30, 80, 0, -1, buoni, 1000), 1},
        {"ali piene",          Sezione(30, 30, 30, 80, 40, 40, buoni, 1000), 1},
        {"strato a -1",        Sezione(30, 30, 30, 80, 0, 0, {{6.03, -1}, {7.16, 77}}, 1000), 1},
        {"strato a -1, area -1", Sezione(30, 30, 30, 80, 0, 0, {{-1, -1}, {7.16, 77}}, 1000), 1},
        {"momento infinito",   infinito, 1},
        {"profondità NaN",     nan, 1},
        {"area negativa",      Sezione(30, 30, 30, 80, 0, 0, {{-1, 3}, {5, 77}}, 1000), 4},
        {"aree a somma 0",     Sezione(30, 30, 30, 80, 0, 0, {{-5, 3}, {5, 77}}, 1000), 4},
        {"nessuna armatura",   Sezione(30, 30, 30, 80, 0, 0, {}, 1000), 2},
        {"oltre H - 2",        Sezione(30, 30, 30, 80, 0, 0, {{5, 78.01}}, 1000), 3},
        {"sotto 2",            Sezione(30, 30, 30, 80, 0, 0, {{5, 1.99}, {5, 77}}, 1000), 3},
        {"barre a 0",          Sezione(30, 30, 30, 80, 0, 0, {{5, 0}, {5, 77}}, 1000), 3},
        {"barre a 0, M < 0",   Sezione(30, 30, 30, 80, 0, 0, {{5, 0}, {5, 77}}, -1000), 3},
        {"tutte a 0",          Sezione(30, 30, 30, 80, 0, 0, {{5, 0}}, 1000), 3},
        {"alta 1,5 cm",        Sezione(30, 30, 30, 1.5, 0, 0, {{5, 0}}, 1000), 3},
    };
    // clang-format on
    for (const CasoRifiuto& caso : casi) {
        const auto r = Verifica(caso.dati);
        EXPECT_EQ(r[0], caso.stato) << caso.nome;
        // Each refusal must leave entries 1 to 13 at the sentinel; only r[0] carries the status.
        for (int i = 1; i < 14; ++i) EXPECT_EQ(r[i], kSentinella) << caso.nome << " voce " << i;
    }
}

// An empty layer never fails a test, whatever its depth, 0 included.
TEST(VerificaFlessioneSezioneT, StratoVuotoIgnorato) {
    // Four empty layers at depths −5, 500, 0 and 1, all outside [2, 78], still give the plain
    // rectangle's depth.
    const auto r =
        Verifica(Sezione(30, 30, 30, 80, 0, 0, {{6.03, 3}, {0, -5}, {0, 500}, {7.16, 77}, {0, 0}, {0, 1}}, 500000));
    EXPECT_EQ(r[0], 0);
    EXPECT_NEAR(r[1], 18.1619, 5e-5);
}

TEST(VerificaFlessioneSezioneT, ProfonditaAiLimitiAccettate) {
    // Exactly 2 and H − 2 = 78 pass, while 1.99 and 78.01 are refused with status 3. r[5] is the
    // layer at 78, in tension below the axis.
    const auto r = Verifica(Sezione(30, 30, 30, 80, 0, 0, {{5, 2}, {5, 78}}, 500000));
    EXPECT_EQ(r[0], 0);
    EXPECT_GT(r[5], 0);
    EXPECT_LT(r[4], 0);
}

// The bisection ends for any finite height.
TEST(VerificaFlessioneSezioneT, AltezzeEnormiFinite) {
    for (double H : {1e12, 1e300}) {
        // The second layer sits at H / 2; even with H = 1e300 the depth must come out finite, so
        // the bisection cannot run forever.
        const auto r = Verifica(Sezione(30, 30, 30, H, 0, 0, {{5, 3}, {5, H / 2}}, 1000));
        EXPECT_EQ(r[0], 0) << H;
        EXPECT_TRUE(std::isfinite(r[1])) << H;
    }
}

// Strict comparisons: a stress equal to its allowable fails; compressed
// steel is never compared.
TEST(SezioneTVerificata, ConfrontiStretti) {
    std::array<double, 14> r{};
    // The arguments after r are the concrete and steel allowables. r[2] and r[3] are compared by
    // magnitude and r[12] against the steel one, while r[13] at −5000 exceeds both allowables yet
    // the first call passes.
    r[2] = -20, r[3] = 0, r[12] = 900, r[13] = -5000;
    EXPECT_TRUE(velto::SezioneTVerificata(r, 20.01, 900.01));
    EXPECT_FALSE(velto::SezioneTVerificata(r, 20, 900.01));
    EXPECT_FALSE(velto::SezioneTVerificata(r, 20.01, 900));
    r[2] = 0, r[3] = -20;
    EXPECT_FALSE(velto::SezioneTVerificata(r, 20, 1000));
    r[3] = 0, r[12] = 0;
    // With r[12] at 0 and an allowable of 0, 0 < 0 is false, so the check fails.
    EXPECT_FALSE(velto::SezioneTVerificata(r, 20, 0));  // allowable steel 0
}

TEST(VerificaFlessioneSezioneT, ArrayCortiRifiutati) {
    std::array<double, 14> r{};
    std::array<double, 23> corti{};
    // The function also accepts arrays of other lengths: one of 23 slots, one short of Dati, is
    // refused with std::invalid_argument.
    EXPECT_THROW(velto::VerificaFlessioneSezioneT(corti, r), std::invalid_argument);
}

}  // namespace
