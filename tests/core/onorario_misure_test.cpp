#include <gtest/gtest.h>

#include <vector>

#include "onorario_misure.h"

namespace velto {
namespace {

// One bracket line: line feed, the Lire blank, percentage, coefficient, part
// and fee right-aligned in 15.
std::string Linea(const std::string& inizio, const std::string& perc, const std::string& coeff,
                  const std::string& parte, const std::string& onorario) {
    const auto destra = [](const std::string& t) { return std::string(15 - t.size(), ' ') + t; };
    return "\n" + inizio + perc + "% x " + coeff + " x " + destra(parte) + " = " + destra(onorario);
}

// Percentages of the brackets, cut to five decimals:
//   period 5: 0.966 x 1.9044 = 1.8396504 -> 1,83965; 0.8855 x 1.9044 = 1.6863462 -> 1,68634;
//             0.805 x 1.9044 = 1.533042 -> 1,53304; 0.644 x 1.9044 = 1.2264336 -> 1,22643;
//             0.5635 x 1.9044 = 1.0731294 -> 1,07312; above the last limit
//             0.5635 x 1.587 = 0.8942745 -> 0,89427
//   period 4: 0.966 x 1.587 = 1.533042 -> 1,53304; 0.8855 x 1.587 = 1.4052885 -> 1,40528
TEST(OnorarioMisureContabilita, ScaglioniInLire) {
    struct Caso {
        std::vector<RecordMisure> record;
        std::string testo;
        double totale, onorario;
    };
    const Caso casi[] = {
        {{}, "", 0, 0},
        // 30,000,000 fill brackets 1 and 2 and 10,000,000 of bracket 3:
        // 5,000,000 x 1.83965 % = 91,982.5; 15,000,000 x 1.68634 % = 252,951;
        // 10,000,000 x 1.53304 % = 153,304; total 498,237.
        {{{5, 1.00, 30000000}},
         Linea(" ", "1,83965", "1,00", "5.000.000", "91.982") + Linea(" ", "1,68634", "1,00", "15.000.000", "252.951") +
             Linea(" ", "1,53304", "1,00", "10.000.000", "153.304"),
         30000000,
         498237},
        // Period 4 then period 5 at 0.70: 5,000,000 x 1.53304 % = 76,652;
        // 7,000,000 x 1.40528 % = 98,369.6; then what is left of bracket 2,
        // 8,000,000 x 0.7 x 1.68634 % = 94,435.04, and 2,000,000 x 0.7 x
        // 1.53304 % = 21,462.56 in bracket 3; a record of 0 adds nothing.
        {{{4, 1.00, 12000000}, {5, 0.7, 0}, {5, 0.7, 10000000}},
         Linea(" ", "1,53304", "1,00", "5.000.000", "76.652") + Linea(" ", "1,40528", "1,00", "7.000.000", "98.369") +
             Linea(" ", "1,68634", "0,70", "8.000.000", "94.435") +
             Linea(" ", "1,53304", "0,70", "2.000.000", "21.462"),
         22000000,
         290918},
        // Above 5,000,000,000 period 5 is raised by 1.587 only: 1,000 x
        // 0.89427 % = 8.9; a coefficient of 1.05 shows 1,00 and scales the fee:
        // 5,000,000 x 1.05 x 1.83965 % = 96,581.6 ... 4,900,000,000 x 1.05 x
        // 1.07312 % = 55,212,024; 1,000 x 1.05 x 0.89427 % = 9.39.
        {{{5, 1.05, 5000001000.0}},
         Linea(" ", "1,83965", "1,00", "5.000.000", "96.581") + Linea(" ", "1,68634", "1,00", "15.000.000", "265.598") +
             Linea(" ", "1,53304", "1,00", "30.000.000", "482.907") +
             Linea(" ", "1,22643", "1,00", "50.000.000", "643.875") +
             Linea(" ", "1,07312", "1,00", "4.900.000.000", "55.212.024") + Linea(" ", "0,89427", "1,00", "1.000", "9"),
         5000001000.0,
         56700994},
        // A running total exactly on a limit charges that bracket whole; the
        // next record starts in the next one: 5,000,000 x 1 % = 50,000 in
        // period 1 (0,966 unchanged), then 1,000,000 x 0.8855 %.
        {{{1, 1.00, 5000000}, {1, 1.00, 1000000}},
         Linea(" ", "0,966", "1,00", "5.000.000", "48.300") + Linea(" ", "0,8855", "1,00", "1.000.000", "8.855"),
         6000000,
         57155},
    };
    for (const Caso& c : casi) {
        double totale = -1, onorario = -1;
        std::string testo;
        OnorarioMisureContabilita(c.record, totale, onorario, testo);
        EXPECT_EQ(testo, c.testo);
        EXPECT_EQ(totale, c.totale);
        EXPECT_EQ(onorario, c.onorario);
    }
}

TEST(OnorarioMisureContabilita, ScaglioniInEuro) {
    // 15,000.00 in period 5: 2,582.28 x 1.83965 % = 47.504; 7,746.86 x
    // 1.68634 % = 130.638; 4,670.86 x 1.53304 % = 71.605; total 249.73.
    double totale = 0, onorario = 0;
    std::string testo = "gia' scritto";
    const RecordMisure uno[] = {{5, 1.00, 15000.00}};
    OnorarioMisureContabilita_E(uno, totale, onorario, testo);
    EXPECT_EQ(testo, "gia' scritto" + Linea("", "1,83965", "1,00", "2.582,28", "47,50") +
                         Linea("", "1,68634", "1,00", "7.746,86", "130,63") +
                         Linea("", "1,53304", "1,00", "4.670,86", "71,60"));
    EXPECT_EQ(totale, 15000.00);
    EXPECT_DOUBLE_EQ(onorario, 249.73);
}

TEST(OnorarioMisureContabilita, UnaParteNullaAiCentesimiNonDaRiga) {
    // 0.04 + 2582.24 add up to 2582.2799999999997, just below the limit
    // 2582.28: the third record reaches it with a part of 4.5E-13, which is
    // 0,00 and gives no line. 0.04 x 1.83965 % = 0.0007 -> 0,00;
    // 2,582.24 x 1.83965 % = 47.504 -> 47,50; then 1,000.00 in bracket 2,
    // x 1.68634 % = 16.863 -> 16,86.
    double totale = 0, onorario = 0;
    std::string testo;
    const RecordMisure record[] = {{5, 1.00, 0.04}, {5, 1.00, 2582.24}, {5, 1.00, 1000}};
    OnorarioMisureContabilita_E(record, totale, onorario, testo);
    EXPECT_EQ(testo, Linea("", "1,83965", "1,00", "0,04", "0,00") + Linea("", "1,83965", "1,00", "2.582,24", "47,50") +
                         Linea("", "1,68634", "1,00", "1.000,00", "16,86"));
    EXPECT_DOUBLE_EQ(onorario, 64.36);
}

}  // namespace
}  // namespace velto
