// Every row of the five bracket tables, in Lire and in Euro, at a quantity
// that shows its constants: the amount as a statement prints it and the text.
// Figures by hand: excess x rate + base, the excess counted from the figure
// the row names.
#include "scaglioni_stc.h"

#include <gtest/gtest.h>

#include "testo_numero.h"

namespace velto {
namespace {

struct Atteso {
    const char *importo, *testo;
};

struct Caso {
    VoceSTC voce;
    std::int32_t quantita;
    Atteso lire, euro;
};

// clang-format off
const Caso kCasi[] = {
    // Surface: 5,000 = 200,000 + 85 x 3,000 (103.29 + 0.04 x 3,000);
    // 5,001 = 455,000 + 60 (223.29 + 0.03); 10,000 = 455,000 + 60 x 5,000
    // (223.29 + 0.03 x 5,000); 25,000 = 755,000 + 30 x 15,000 (373.29 + 0.02 x 15,000).
    {VoceSTC::Superficie, 1, {"200.000", "200.000"}, {"103,29", "103,29"}},
    {VoceSTC::Superficie, 5000, {"455.000", "200.000 + 85x3.000"}, {"223,29", "103,29 + 0,04x3.000"}},
    {VoceSTC::Superficie, 5001, {"455.060", "200.000 + 85x3.000 + 60x1"}, {"223,32", "103,29 + 0,04x3.000 + 0,03x1"}},
    {VoceSTC::Superficie, 10000,
     {"755.000", "200.000 + 85x3.000 + 60x5.000"},
     {"373,29", "103,29 + 0,04x3.000 + 0,03x5.000"}},
    {VoceSTC::Superficie, 25000,
     {"1.205.000", "200.000 + 85x3.000 + 60x5.000 + 30x15.000"},
     {"673,29", "103,29 + 0,04x3.000 + 0,03x5.000 + 0,02x15.000"}},
    // Parcels: 11 = 175,000 + 60,000 x 10 (90.38 + 30.99 x 10).
    {VoceSTC::Partite, 1, {"175.000", "175.000"}, {"90,38", "90,38"}},
    {VoceSTC::Partite, 11, {"775.000", "175.000 + 60.000x10"}, {"400,28", "90,38 + 30,99x10"}},
    // Map lots: 30,000 (15.49) each; 71,583 x 30,000 = 2,147,490,000, past
    // the largest 32-bit integer; 71,583 x 15.49 = 1,108,820.67.
    {VoceSTC::Mappali, 1, {"30.000", "30.000 x 1"}, {"15,49", "15,49 x 1"}},
    {VoceSTC::Mappali, 71583, {"2.147.490.000", "30.000 x 71.583"}, {"1.108.820,67", "15,49 x 71.583"}},
    // Dwellings: 2,000 = 350,000 + 350 x 1,500 (180.76 + 0.18 x 1,500);
    // 2,001 = 875,000 + 230 (450.76 + 0.12); 4,000 = 875,000 + 230 x 2,000
    // (450.76 + 0.12 x 2,000); 4,001 = 1,335,000 + 115 (690.76 + 0.06);
    // 8,000 = 1,335,000 + 115 x 4,000 (690.76 + 0.06 x 4,000); 8,001 =
    // 1,795,000 + 60 (930.76 + 0.03).
    {VoceSTC::Abitazioni, 500, {"350.000", "350.000"}, {"180,76", "180,76"}},
    {VoceSTC::Abitazioni, 2000, {"875.000", "350.000+350x1.500"}, {"450,76", "180,76+0,18x1.500"}},
    {VoceSTC::Abitazioni, 2001, {"875.230", "350.000+350x1.500+230x1"}, {"450,88", "180,76+0,18x1.500+0,12x1"}},
    {VoceSTC::Abitazioni, 4000,
     {"1.335.000", "350.000+350x1.500+230x2.000"},
     {"690,76", "180,76+0,18x1.500+0,12x2.000"}},
    {VoceSTC::Abitazioni, 4001,
     {"1.335.115", "350.000+350x1.500+230x2.000+115x1"},
     {"690,82", "180,76+0,18x1.500+0,12x2.000+0,06x1"}},
    {VoceSTC::Abitazioni, 8000,
     {"1.795.000", "350.000+350x1.500+230x2.000+115x4.000"},
     {"930,76", "180,76+0,18x1.500+0,12x2.000+0,06x4.000"}},
    {VoceSTC::Abitazioni, 8001,
     {"1.795.060", "350.000+350x1.500+230x2.000+115x4.000+60x1"},
     {"930,79", "180,76+0,18x1.500+0,12x2.000+0,06x4.000+0,03x1"}},
    // Agricultural: 2,000 = 350,000 + 175 x 1,000 (180.76 + 0.09 x 1,000);
    // 2,001 = 525,000 + 115 (270.76 + 0.06).
    {VoceSTC::Agricola, 1000, {"350.000", "350.000"}, {"180,76", "180,76"}},
    {VoceSTC::Agricola, 2000, {"525.000", "350.000 + 175x 1.000"}, {"270,76", "180,76 + 0,09x 1.000"}},
    {VoceSTC::Agricola, 2001, {"525.115", "350.000 + 175x1.000 + 115x1"}, {"270,82", "180,76 + 0,09x1.000 + 0,06x1"}},
};
// clang-format on

TEST(OnorarioVoceSTC, OgniRigaInLireEInEuro) {
    for (const Caso& c : kCasi) {
        for (const bool lire : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.voce)) + " " + std::to_string(c.quantita) +
                         (lire ? " Lire" : " Euro"));
            OnorarioSTC onorario = OnorarioVoceSTC(c.voce, c.quantita, lire);
            std::string importo;
            FormattaNumero(onorario.importo, importo, lire ? 0 : -2);
            const Atteso& atteso = lire ? c.lire : c.euro;
            EXPECT_EQ(importo, atteso.importo);
            EXPECT_EQ(onorario.testo, atteso.testo);
        }
    }
}

TEST(OnorarioVoceSTC, QuantitaZeroNessunOnorario) {
    for (const VoceSTC voce :
         {VoceSTC::Superficie, VoceSTC::Partite, VoceSTC::Mappali, VoceSTC::Abitazioni, VoceSTC::Agricola}) {
        const OnorarioSTC onorario = OnorarioVoceSTC(voce, 0, true);
        EXPECT_EQ(onorario.importo, 0);
        EXPECT_EQ(onorario.testo, "");
    }
}

}  // namespace
}  // namespace velto
