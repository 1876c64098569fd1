/*
 * Pins the professional fee tariff: Table A and Table C percentages interpolated between amount
 * points and raised by the factor of the chosen decree, their Euro entry points converted to whole
 * Lire, the percentage text cut to a number of decimals, decree factors, names and validity lines,
 * the 2001 Table A formula, and Table B service rates with the design and direction sums of the
 * chosen services. Amounts go in by reference and come back as their absolute value, and unknown
 * decrees, classes or categories give 0 (or 1 for the 2001 table) instead of failing.
 */
#include "aliquote_tab_b.h"
#include "decreti.h"
#include "tabella_a.h"
#include "tabella_a_2001.h"
#include "tabella_c.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Raising factors: 1.15, 1.15 x 1.15, x 1.2, x 1.2; 1.587 leaves out the last.
const double kRialzo2 = 1.15, kRialzo3 = 1.15 * 1.15, kRialzo4 = 1.15 * 1.15 * 1.2, kRialzo5 = 1.15 * 1.15 * 1.2 * 1.2;

// Between points the percentage is linear, from 0 % at 0 Lire up to the first point. Above
// 5,000,000,000 the value stays flat, and for decree 5 the last 1.2 raise applies only up to that
// amount: exactly 5,000,000,000 expects kRialzo5, one Lira more expects kRialzo4. Decrees 0, 6 and
// 7 give 0.
TEST(TabellaA, PercentualeInterpolataERialzata) {
    struct Caso {
        double importo;
        int decreto;
        const char* classe;
        const char* categoria;
        double perc;
    };
    // Category matching is case-sensitive ("A" gives 0), class 5 ignores the category ("x" and ""
    // both give 32.2), and a category a class does not have, such as 7/d, or class "10" gives 0.
    const Caso casi[] = {
        {250'000, 1, "1", "a", 11.27},
        {125'000, 1, "1", "a", 5.635},               // half of 11.27, from 0 % at 0 Lire
        {375'000, 1, "1", "a", 10.8675},             // 11.27 - 0.805 / 2
        {750'000, 2, "1", "a", 10.0625 * kRialzo2},  // (10.465 - 0.805 / 2) x 1.15
        {5'000'000'000, 1, "1", "a", 1.6905},
        {6'000'000'000, 1, "1", "a", 1.6905},
        {5'000'000'000, 5, "1", "a", 1.6905 * kRialzo5},
        {5'000'000'001, 5, "1", "a", 1.6905 * kRialzo4},
        {6'000'000'000, 4, "1", "a", 1.6905 * kRialzo4},
        {-250'000, 1, "1", "a", 11.27},
        {0, 1, "1", "a", 0},
        {250'000, 6, "1", "a", 0},
        {250'000, 0, "1", "a", 0},
        {250'000, 7, "1", "a", 0},
        // One point of each column group, to pin the columns' order.
        {250'000, 1, "1", "g", 17.549},
        {250'000, 1, "2", "a", 20.125},
        {250'000, 1, "3", "c", 40.25},
        {250'000, 1, "4", "a", 24.15},
        {250'000, 1, "5", "x", 32.2},
        {250'000, 1, "5", "", 32.2},
        {1'000'000, 1, "6", "b", 10.8675},
        {600'000'000, 3, "7", "c", 2.63005 * kRialzo3},
        {5'000'000'000, 1, "8", "", 1.69165},
        {250'000, 1, "9", "c", 18.7726},
        {250'000, 1, "7", "d", 0},
        {250'000, 1, "1", "A", 0},
        {250'000, 1, "10", "a", 0},
    };
    for (const auto& c : casi) {
        double importo = c.importo;
        // perc is seeded with -1 so that every case, the zero ones included, proves the function
        // writes it.
        double perc = -1;
        velto::PercentualeTabA(importo, c.decreto, c.classe, c.categoria, perc);
        EXPECT_DOUBLE_EQ(perc, c.perc) << c.importo << " " << c.decreto << " " << c.classe << "/" << c.categoria;
        // The amount comes back as its absolute value, so a negative amount is read as positive
        // both for the percentage and for the caller.
        EXPECT_EQ(importo, std::fabs(c.importo));
    }
}

TEST(TabellaA, ImportoInEuroArrotondatoAllaLira) {
    // 129.11 Euro = 249,991.82 Lire -> 249,992 (not cut to 249,991).
    double lire = 249'992, attesa = 0, perc = 0;
    velto::PercentualeTabA(lire, 1, "1", "a", attesa);
    double euro = 129.11;
    velto::PercentualeTabAEuro(euro, 1, "1", "a", perc);
    EXPECT_EQ(perc, attesa);
    // A literal amount is accepted here, and a negative Euro amount gives the same percentage as
    // the positive one.
    velto::PercentualeTabAEuro(-129.11, 1, "1", "a", perc);
    EXPECT_EQ(perc, attesa);
    // Rounding to the whole Lira makes this tiny amount zero, and zero Lire gives 0 %.
    velto::PercentualeTabAEuro(0.0002, 1, "1", "a", perc);  // 0.39 Lire -> 0
    EXPECT_EQ(perc, 0);
}

// With 0 decimals from the criterion, the amount decides how many are kept; otherwise the
// percentage is cut to the criterion's count. The returned perc is the cut value as well (10.86,
// not 10.8675), and zero prints as "0 %" with a blank, unlike every other text.
TEST(TabellaA, PercentualeConTesto) {
    struct Caso {
        double importo;
        int decreto;
        std::int16_t decimaliTabelle;
        double perc;
        const char* testo;
    };
    const Caso casi[] = {
        {250'000, 1, 0, 11.27, "11,27%"},     {0, 1, 0, 0, "0 %"},
        {375'000, 1, 0, 10.8675, "10,8675%"},  // 4 decimals up to 1,000,000 Lire
        {375'000, 1, 2, 10.86, "10,86%"},      // cut to the criterion's 2
        {125'000, 3, 0, 7.4522, "7,4522%"},    // 11.27 x 1.3225 / 2 = 7.4522875, cut
        {-250'000, 1, 0, 11.27, "11,27%"},
    };
    for (const auto& c : casi) {
        double importo = c.importo, perc = -1;
        std::string testo;
        velto::PercentualeTabATesto("1", "a", c.decreto, importo, perc, testo, c.decimaliTabelle);
        EXPECT_EQ(testo, c.testo) << c.importo;
        EXPECT_DOUBLE_EQ(perc, c.perc) << c.importo;
        EXPECT_EQ(importo, std::fabs(c.importo));
    }
}

// Table C follows Table A's decree rules: a negative amount counts as positive, zero gives 0,
// above 5,000,000,000 decree 5 falls back to decree 4's factor, and decree 6 gives 0.
TEST(TabellaC, PercentualeInterpolataERialzata) {
    const std::tuple<int, double, double> casi[] = {
        {1, 500'000, 1.61},
        {1, 1'500'000, 1.5134},  // 1.61 - 0.1932 / 2
        {1, 600'000'000, 0.07889},
        {1, 0, 0},
        {1, -1'500'000, 1.5134},
        {2, 1'500'000, 1.5134 * kRialzo2},
        {5, 5'000'000'000, 0.07889 * kRialzo5},
        {5, 6'000'000'000, 0.07889 * kRialzo4},
        {4, 6'000'000'000, 0.07889 * kRialzo4},
        {6, 1'500'000, 0},
    };
    for (const auto& [decreto, importo, atteso] : casi) {
        double perc = -1;
        velto::PercentualeTabC(decreto, importo, perc);
        EXPECT_DOUBLE_EQ(perc, atteso) << decreto << " " << importo;
    }
}

TEST(Decreti, FattoriNomiEValidita) {
    const std::pair<int, double> fattori[] = {{1, 1},        {2, kRialzo2}, {3, kRialzo3}, {4, kRialzo4},
                                              {5, kRialzo5}, {6, 0},        {0, 0},        {7, 0}};
    // The second argument is the last raise applied for decree 5: with 1.2 decree 5 gives
    // kRialzo5, with 1 it gives kRialzo4 x 1, which is kRialzo4; codes outside 1 to 5 give 0.
    for (const auto& [decreto, fattore] : fattori) EXPECT_EQ(velto::FattoreDecreto(decreto, 1.2), fattore) << decreto;
    EXPECT_EQ(velto::FattoreDecreto(5, 1), kRialzo4);

    // Code "6" has its own name, with a trailing blank, but every code past 5, and the empty one,
    // takes decree 5's validity line; codes 7 and empty share one placeholder name.
    const std::tuple<const char*, const char*, const char*> testi[] = {
        {"1", "D.M. 25-febbraio-1965", "D.M. 25-febbraio-1965  dal 18-03-1965 al 18-12-1971"},
        {"2", "D.M. 18-novembre-1971", "D.M. 18-novembre-1971  dal 19-12-1971 al 05-05-1976"},
        {"3", "D.M. 13-aprile-1976", "D.M. 13-aprile-1976    dal 06-05-1976 al 18-07-1981"},
        {"4", "D.M. 29-giugno-1981", "D.M. 29-giugno-1981    dal 19-07-1981 al 30-06-1987"},
        {"5", "D.M. 11-giugno-1987", "D.M. 11-giugno-1987    dall' 01-07-1987 a  oggi"},
        {"6", "D.M. 4-aprile-2001 ", "D.M. 11-giugno-1987    dall' 01-07-1987 a  oggi"},
        {"7", "D.M. xx-yyyyy-zzzz", "D.M. 11-giugno-1987    dall' 01-07-1987 a  oggi"},
        {"", "D.M. xx-yyyyy-zzzz", "D.M. 11-giugno-1987    dall' 01-07-1987 a  oggi"},
    };
    for (const auto& [codice, nome, validita] : testi) {
        EXPECT_EQ(velto::NomeDecreto(codice), nome) << codice;
        EXPECT_EQ(velto::DecretoConValidita(codice), validita) << codice;
    }
}

// The 2001 table is flat at both ends: 0, 10,000,000 and 50,000,000 give the same percentage for
// 1/a, and from 100,000,000,000 on the value no longer falls. Class 5 ignores its category, and
// class and category pairs outside the table (1/h, 0/a) give 1. The tolerance is half a unit in
// the fourth decimal.
TEST(TabellaA2001, PercentualeDelDecreto) {
    struct Caso {
        double importo;
        const char* classe;
        const char* categoria;
        double perc;  // to four decimals
    };
    const Caso casi[] = {
        {10'000'000, "1", "a", 12.4559},     {50'000'000, "1", "a", 12.4559},   {0, "1", "a", 12.4559},
        {-50'000'000, "1", "a", 12.4559},    {1'000'000'000, "1", "a", 5.7486}, {100'000'000'000, "1", "a", 2.9741},
        {200'000'000'000, "1", "a", 2.9741}, {1'000'000'000, "5", "", 4.7082},  {5'000'000'000, "5", "z", 4.7082},
        {50'000'000, "5", "", 12.4690},      {50'000'000, "1", "h", 1},         {50'000'000, "0", "a", 1},
    };
    for (const auto& c : casi) {
        double importo = c.importo, perc = -1;
        velto::PercentualeTabA2001(importo, c.classe, c.categoria, perc);
        EXPECT_NEAR(perc, c.perc, 0.00005) << c.importo << " " << c.classe << "/" << c.categoria;
        EXPECT_EQ(importo, std::fabs(c.importo));
    }

    // Flat below 50,000,000 and above the upper bound: exactly the same value.
    double a = 10'000'000, b = 50'000'000, pa = 0, pb = 0;
    velto::PercentualeTabA2001(a, "1", "a", pa);
    velto::PercentualeTabA2001(b, "1", "a", pb);
    EXPECT_EQ(pa, pb);
    // For class 5 the upper flat band already starts at 1,000,000,000, so 90,000,000,000 must give
    // exactly the same value.
    double uno = 1'000'000'000, due = 90'000'000'000, p1 = 0, p2 = 0;
    velto::PercentualeTabA2001(uno, "5", "", p1);
    velto::PercentualeTabA2001(due, "5", "", p2);
    EXPECT_EQ(p1, p2);
}

TEST(TabellaA2001, ImportoInEuroArrotondatoAllaLira) {
    // 25,822.85 Euro = 50,000,009.77 Lire -> 50,000,010, above the flat band.
    double lire = 50'000'010, attesa = 0, perc = 0;
    velto::PercentualeTabA2001(lire, "1", "a", attesa);
    // As for Table A, the Euro entry point takes a literal and compares equal to the Lire call
    // made on the rounded amount.
    velto::PercentualeTabA2001Euro(25'822.85, "1", "a", perc);
    EXPECT_EQ(perc, attesa);
}

// The text is the percentage as used: cut, never rounded, to the decimals of
// the criterion or of the amount; the amount comes back positive.
TEST(TabellaA2001, PercentualeConTesto) {
    struct Caso {
        double importo;
        std::int16_t decimaliTabelle;
        double perc;
        const char* testo;
    };
    // 1/a at 200,000,000: 10^3.796119632 x 200,000,000^-0.362475797 + 2.3301
    // = 8.4563846.. : 3 decimals 8,456; by the amount (10,000,001 to
    // 500,000,000) 6 decimals 8,456384.
    const Caso casi[] = {
        {0, 0, 0, "0 %"},
        {200'000'000, 3, 8.456, "8,456%"},
        {-200'000'000, 3, 8.456, "8,456%"},
        {200'000'000, 0, 8.456384, "8,456384%"},
    };
    // As in the Table A text test, perc comes back cut, not rounded, so the tight 1e-12 tolerance
    // pins the cut digits and not the full formula value.
    for (const auto& c : casi) {
        double importo = c.importo, perc = -1;
        std::string testo;
        velto::PercentualeTabA2001Testo("1", "a", importo, perc, testo, c.decimaliTabelle);
        EXPECT_EQ(testo, c.testo) << c.importo;
        EXPECT_NEAR(perc, c.perc, 1e-12) << c.importo;
        EXPECT_EQ(importo, std::fabs(c.importo));
    }
}

TEST(AliquoteTabB, InsiemiESomme) {
    // Every set sums to 1: all services chosen, for one class and category
    // of each set (and the ones that fall back to a set).
    const std::pair<const char*, const char*> insiemi[] = {
        {"1", "a"}, {"1", "d"}, {"1", "f"}, {"1", "g"}, {"1", "e"}, {"1", "A"}, {"0", "b"}, {"2", "c"}, {"3", "z"},
        {"4", "a"}, {"5", ""},  {"6", "b"}, {"7", "a"}, {"7", "b"}, {"7", "c"}, {"8", ""},  {"9", "c"},
    };
    // All ten services chosen: every rate of a set falls into one of the two sums, which must add
    // up to 1.
    velto::SceltePrestazioni tutte;
    tutte.fill(1);
    for (const auto& [classe, categoria] : insiemi) {
        velto::AliquoteServizi aliquote{};
        double progetto = 0, direzione = 0;
        velto::AliquoteTabB(classe, categoria, tutte, aliquote, progetto, direzione);
        EXPECT_NEAR(progetto + direzione, 1, 1e-12) << classe << "/" << categoria;
    }

    struct Caso {
        const char* classe;
        const char* categoria;
        std::size_t servizio;  // 0 = a ... 9 = l
        double aliquota;
    };
    // Category "A" expects the same 0.20 for service e as 1/e, and class 0 with g the same 0.35
    // for service g as 1/f, so these pairs resolve to an existing set.
    const Caso rate[] = {
        {"1", "d", 0, 0.10}, {"1", "f", 6, 0.35},  {"1", "e", 4, 0.20}, {"1", "A", 4, 0.20}, {"0", "g", 6, 0.35},
        {"2", "x", 8, 0.15}, {"3", "a", 8, 0.15},  {"4", "a", 9, 0.10}, {"5", "", 7, 0.12},  {"6", "b", 3, 0.12},
        {"7", "a", 0, 0.04}, {"7", "b", 0, 0.055}, {"7", "c", 0, 0.07}, {"8", "", 4, 0.12},  {"9", "c", 2, 0.20},
    };
    // With nothing chosen the rates are still filled in, but both sums come back 0, overwriting
    // their -1 seeds.
    velto::SceltePrestazioni nessuna{};
    for (const auto& c : rate) {
        velto::AliquoteServizi aliquote{};
        double progetto = -1, direzione = -1;
        velto::AliquoteTabB(c.classe, c.categoria, nessuna, aliquote, progetto, direzione);
        EXPECT_EQ(aliquote[c.servizio], c.aliquota) << c.classe << "/" << c.categoria;
        EXPECT_EQ(progetto, 0);
        EXPECT_EQ(direzione, 0);
    }
}

TEST(AliquoteTabB, SommeDeiServiziScelti) {
    velto::AliquoteServizi aliquote{};
    double progetto = 0, direzione = 0;
    velto::SceltePrestazioni tutte;
    tutte.fill(1);
    // Class 4/b splits its rates evenly: with every service chosen, design and direction each sum
    // to 0.5.
    velto::AliquoteTabB("4", "b", tutte, aliquote, progetto, direzione);
    EXPECT_DOUBLE_EQ(progetto, 0.5);
    EXPECT_DOUBLE_EQ(direzione, 0.5);

    // Only services a and g are chosen, so only their rates enter the sums, giving 0.12 and 0.2
    // for 1/e.
    const velto::SceltePrestazioni aEg = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    velto::AliquoteTabB("1", "e", aEg, aliquote, progetto, direzione);
    EXPECT_EQ(progetto, 0.12);
    EXPECT_EQ(direzione, 0.2);

    // Class 7 with another category: the rates stay, the sums are formed.
    aliquote.fill(0.25);
    // Category d of class 7 sets no rates, so the 0.25 of each service stays and is summed: 1.5 /
    // 0.25 means six services fall into design and 1.0 / 0.25 means four into direction.
    velto::AliquoteTabB("7", "d", tutte, aliquote, progetto, direzione);
    EXPECT_EQ(aliquote[0], 0.25);
    EXPECT_EQ(progetto, 1.5);
    EXPECT_EQ(direzione, 1.0);
}

}  // namespace
