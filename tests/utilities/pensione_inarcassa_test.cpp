// The INARCASSA pension: window of years, capped and revalued mean, band
// terms, and the case file REDDITI.PER byte for byte.
#include "pensione_inarcassa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "file_iniziali.h"
#include "testi_ambigui.h"

namespace {

using velto::CalcolaPensione;
using velto::CalcolaRedditoMedio;
using velto::FinestraPerAnzianita;
using velto::kAnniRedditi;
using Redditi = std::array<double, kAnniRedditi>;

Redditi Tutti(double reddito) {
    Redditi r;
    r.fill(reddito);
    return r;
}

TEST(PensioneInarcassa, FinestraDegliAnni) {
    struct Caso {
        int anni, scartati, media;
    };
    const Caso casi[] = {{1, 0, 1}, {11, 0, 11}, {12, 0, 12}, {14, 2, 12}, {16, 4, 12}, {17, 5, 12}, {40, 5, 12}};
    for (const Caso& caso : casi) {
        const auto f = FinestraPerAnzianita(caso.anni);
        EXPECT_EQ(f.scartati, caso.scartati) << caso.anni;
        EXPECT_EQ(f.media, caso.media) << caso.anni;
    }
}

// 20 years, 40.000.000 a year: nothing capped, the five lowest revalued (2000
// to 1996) dropped; the 12 of 1984-1995 sum 40e6 x 18.6079 (the sum of their
// coefficients): M = 60.549.666,67; P = Int(0,4 x M) = 24.219.866.
// 10 years: 1984-1993, coefficients summing 15.8629: M = 63.451.600,
// P = Int(0,2 x M) = 12.690.320, under the minimum.
TEST(PensioneInarcassa, EsempiConRedditiCostanti) {
    const double m20 = CalcolaRedditoMedio(Tutti(40000000), FinestraPerAnzianita(20));
    EXPECT_NEAR(m20, 60549666.67, 0.005);
    EXPECT_EQ(CalcolaPensione(m20, 20, 0), 24219866);
    const double m10 = CalcolaRedditoMedio(Tutti(40000000), FinestraPerAnzianita(10));
    EXPECT_NEAR(m10, 63451600, 1e-6);
    EXPECT_EQ(CalcolaPensione(m10, 10, 0), 12690320);
}

// 30 years 180 days, 150.000.000 a year: every year capped; the 12 best
// capped x coefficient are 1987-1999 without 1994 ... (1997 132.668.550,
// 1999 132.815.200, 1998 132.516.960, 1988 131.114.160, 2000 131.600.000,
// 1996 129.899.560, 1987 129.776.220, 1994 129.791.900, 1993 129.501.250,
// 1989 128.617.450, 1992 128.037.910, 1995 128.018.200): M = 130.363.113,33.
// f(1) = 0,6 + 0,00999, f(2) = 0,513 + 0,00855, f(3) = 0,429 + 0,0071496,
// f(4) = 0,342 + 0,0057006: Int(f(1) x 67.400.000) = 41.113.326,
// Int(f(2) x 34.000.000) = 17.732.700, Int(f(3) x 17.000.000) = 7.414.543,
// Int(f(4) x 11.963.113,33) = 4.159.581.
TEST(PensioneInarcassa, QuattroFasce) {
    const double m = CalcolaRedditoMedio(Tutti(150000000), FinestraPerAnzianita(30));
    EXPECT_NEAR(m, 130363113.33, 0.005);
    const auto termini = velto::TerminiPensione(m, 30, 180);
    EXPECT_EQ(termini[0], 41113326);
    EXPECT_EQ(termini[1], 17732700);
    EXPECT_EQ(termini[2], 7414543);
    EXPECT_EQ(termini[3], 4159581);
    EXPECT_EQ(CalcolaPensione(m, 30, 180), 70420150);
}

// 14 years, incomes of 40.000.000 only from 1987: window 1984-1997, two of
// the three zero years dropped. 1987-1997 revalued sum 583.148.000 (68.124.000
// + 64.908.000 + 60.884.000 + 57.384.000 + 53.928.000 + 51.164.000 +
// 49.100.000 + 47.240.000 + 44.840.000 + 43.156.000 + 42.420.000), plus one
// zero: M = 583.148.000 / 12 = 48.595.666,67; P = Int(0,28 x M) = 13.606.786.
TEST(PensioneInarcassa, QuattordiciAnniConAnniAZero) {
    Redditi redditi = Tutti(40000000);
    redditi[0] = redditi[1] = redditi[2] = 0;
    const double m = CalcolaRedditoMedio(redditi, FinestraPerAnzianita(14));
    EXPECT_NEAR(m, 583148000.0 / 12, 1e-6);
    EXPECT_EQ(CalcolaPensione(m, 14, 0), 13606786);
}

// Band edges, and a seniority far beyond the boxes' usual range stays finite.
TEST(PensioneInarcassa, EstremiDelleFasce) {
    EXPECT_EQ(velto::TerminiPensione(67400000, 10, 0)[1], 0);
    EXPECT_EQ(CalcolaPensione(10050000, 80, 0), velto::kPensioneMinima);  // 1,6 x 10.050.000
    EXPECT_EQ(CalcolaPensione(0, 30, 0), 0);
    EXPECT_TRUE(std::isfinite(CalcolaPensione(132815200, 1e12, 1e12)));
}

class FileRedditi : public ::testing::Test {
protected:
    // The file read whole: a damaged item throws.
    static velto::CasoRedditi Letto() {
        velto::CasoRedditi caso;
        velto::VociDanneggiate danneggiate;
        velto::LeggiRedditi("REDDITI.PER", caso, danneggiate);
        danneggiate.Lancia();
        return caso;
    }
    velto::test::CartellaTemporanea cartella_;
};

TEST_F(FileRedditi, LetturaEScrittura) {
    velto::CreaRedditiSeManca();
    auto caso = Letto();
    EXPECT_EQ(caso.testata.data1, "01/01/1940");
    EXPECT_EQ(caso.testata.data2, "01/01/1979");
    EXPECT_EQ(caso.testata.codice, "M");
    EXPECT_EQ(caso.testata.numero, 0);
    EXPECT_EQ(caso.redditi.size(), 17u);

    Redditi redditi{};
    for (int i = 0; i < kAnniRedditi; ++i) redditi[i] = 1000000.0 * (i + 1);
    redditi[16] = 1e12;
    velto::ScriviRedditi("REDDITI.PER", caso.testata, redditi);
    std::string atteso = "\"01/01/1940\",\"01/01/1979\",\"M\",0\r\n";
    for (int i = 0; i < 16; ++i) atteso += std::to_string(1000000 * (i + 1)) + "\r\n";
    atteso += "1000000000000\r\n";
    EXPECT_EQ(velto::test::LeggiByte("REDDITI.PER"), atteso);
    EXPECT_EQ(Letto().redditi[5], 6000000);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST_F(FileRedditi, TestiRilettiComeScritti) {
    for (const std::string& testo : velto::test::kTestiAmbigui) {
        SCOPED_TRACE(testo);
        velto::ScriviRedditi("REDDITI.PER", {testo, "01/01/1979", testo, 3}, Tutti(1000000));
        const velto::CasoRedditi caso = Letto();
        EXPECT_EQ(caso.testata.data1, testo);
        EXPECT_EQ(caso.testata.codice, testo);
    }
}

TEST_F(FileRedditi, PocheTroppeEDanneggiate) {
    using Letti = std::vector<std::optional<double>>;
    velto::test::ScriviByte("REDDITI.PER", "\"a\",\"b\",\"c\",3\r\n1\r\n2,3\r\n");
    EXPECT_EQ(Letto().redditi, (Letti{1, 2, 3}));
    std::string venti = "\"a\",\"b\",\"c\",3\r\n";
    for (int i = 1; i <= 20; ++i) venti += std::to_string(i) + "\r\n";
    velto::test::ScriviByte("REDDITI.PER", venti);
    EXPECT_EQ(Letto().redditi.size(), 17u);

    for (const char* danneggiato : {"", "\"a\",\"b\"\r\n", "\"a\",\"b\",\"c\",3\r\n-1\r\n",
                                    "\"a\",\"b\",\"c\",3\r\n1000000000001\r\n", "\"a\",\"b\",\"c\",3\r\nx\r\n"}) {
        velto::test::ScriviByte("REDDITI.PER", danneggiato);
        EXPECT_THROW(Letto(), velto::ErroreFile) << danneggiato;
    }
    std::filesystem::remove("REDDITI.PER");
    EXPECT_THROW(Letto(), velto::ErroreFile);

    // A damaged item is named and left out (a header field keeps its value,
    // an income stays empty); the items after it are read, for the window
    // to show.
    velto::test::ScriviByte("REDDITI.PER", "\"a\",\"b\",\"c\",tre\r\n1\r\n2\r\nx\r\n4\r\n");
    velto::CasoRedditi caso;
    caso.testata.numero = 9;
    caso.redditi = {9, 9, 9, 9, 9};
    velto::VociDanneggiate danneggiate;
    velto::LeggiRedditi("REDDITI.PER", caso, danneggiate);
    EXPECT_EQ(caso.testata.codice, "c");
    EXPECT_EQ(caso.testata.numero, 9);
    EXPECT_EQ(caso.redditi, (Letti{1, 2, std::nullopt, 4}));
    EXPECT_EQ(danneggiate.Motivi(), (std::map<int, std::string>{{4, "IL DATO N. 4 (RIGA 1) \"tre\" NON È UN NUMERO"},
                                                                {7, "IL DATO N. 7 (RIGA 4) \"x\" NON È UN NUMERO"}}));
}

}  // namespace
