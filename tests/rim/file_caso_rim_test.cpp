// The building-survey case file: its 23 lines as the entry writes them, read
// back into the same fields, and what no data window can write refused.
#include <gtest/gtest.h>

#include <string>

#include "caso_parcella.h"
#include "file_caso_rim.h"

namespace velto {
namespace {

using test::ScriviByte;

// 120.5 m2 of regular plan at 1:50 with a and two plants; 0.5 m2 of
// irregular plan at 1:500 with c and three plants (a whole number in a
// Double field: no point); 7 floors; elevations 10 and 20.25 m2, the
// irregular one with a, b 4 and c; 2 elevations; sections 80 and 0 m3, the
// regular one with c; an agreed reduction of 10 % on the fees, advances of
// 1,000.
CasoRIM CasoDiProva() {
    CasoRIM caso;
    caso.MQ_PIANTA_REG[2] = 120.5;
    caso.MAGG_PIA_A_REG[2] = 1;
    caso.MAGG_PIA_B_REG[2] = 2;
    caso.MQ_PIANTA_IRR[5] = 0.5;
    caso.MAGG_PIA_B_IRR[5] = 3;
    caso.MAGG_PIA_C_IRR[5] = 1;
    caso.NumeroPiani = 7;
    caso.MQ_PRO_REG = 10;
    caso.MQ_PRO_IRR = 20.25;
    caso.MAGG_PRO_A_IRR = 1;
    caso.MAGG_PRO_B_IRR = 4;
    caso.MAGG_PRO_C_IRR = 1;
    caso.NumeroProspetti = 2;
    caso.MC_SEZ_REG = 80;
    caso.MAGG_SEZ_C_REG = 1;
    caso.Acconti = {10, 1000, "CONCORDATA", 2};
    return caso;
}

const std::string kByteDiProva =
    "0,0,0,0\r\n"  // 1:10 regular
    "0,0,0,0\r\n"  //      irregular
    "0,0,0,0\r\n"  // 1:20
    "0,0,0,0\r\n"
    "120.5,1,2,0\r\n"  // 1:50 regular
    "0,0,0,0\r\n"
    "0,0,0,0\r\n"  // 1:100
    "0,0,0,0\r\n"
    "0,0,0,0\r\n"  // 1:200
    "0,0,0,0\r\n"
    "0,0,0,0\r\n"   // 1:500 regular
    ".5,0,3,1\r\n"  //       irregular
    "7\r\n"         // floors
    "10,20.25\r\n"  // elevations: areas, a, b, c
    "0,1\r\n"
    "0,4\r\n"
    "0,1\r\n"
    "2\r\n"     // elevations surveyed
    "80,0\r\n"  // sections: volumes, a, b, c
    "0,0\r\n"
    "0,0\r\n"
    "1,0\r\n"
    "10,1000,\"CONCORDATA\",2\r\n";

void ConfrontaCasi(const CasoRIM& letto, const CasoRIM& atteso) {
    EXPECT_EQ(letto.MQ_PIANTA_REG, atteso.MQ_PIANTA_REG);
    EXPECT_EQ(letto.MAGG_PIA_A_REG, atteso.MAGG_PIA_A_REG);
    EXPECT_EQ(letto.MAGG_PIA_B_REG, atteso.MAGG_PIA_B_REG);
    EXPECT_EQ(letto.MAGG_PIA_C_REG, atteso.MAGG_PIA_C_REG);
    EXPECT_EQ(letto.MQ_PIANTA_IRR, atteso.MQ_PIANTA_IRR);
    EXPECT_EQ(letto.MAGG_PIA_A_IRR, atteso.MAGG_PIA_A_IRR);
    EXPECT_EQ(letto.MAGG_PIA_B_IRR, atteso.MAGG_PIA_B_IRR);
    EXPECT_EQ(letto.MAGG_PIA_C_IRR, atteso.MAGG_PIA_C_IRR);
    EXPECT_EQ(letto.NumeroPiani, atteso.NumeroPiani);
    EXPECT_EQ(letto.MQ_PRO_REG, atteso.MQ_PRO_REG);
    EXPECT_EQ(letto.MQ_PRO_IRR, atteso.MQ_PRO_IRR);
    EXPECT_EQ(letto.MAGG_PRO_A_REG, atteso.MAGG_PRO_A_REG);
    EXPECT_EQ(letto.MAGG_PRO_A_IRR, atteso.MAGG_PRO_A_IRR);
    EXPECT_EQ(letto.MAGG_PRO_B_REG, atteso.MAGG_PRO_B_REG);
    EXPECT_EQ(letto.MAGG_PRO_B_IRR, atteso.MAGG_PRO_B_IRR);
    EXPECT_EQ(letto.MAGG_PRO_C_REG, atteso.MAGG_PRO_C_REG);
    EXPECT_EQ(letto.MAGG_PRO_C_IRR, atteso.MAGG_PRO_C_IRR);
    EXPECT_EQ(letto.NumeroProspetti, atteso.NumeroProspetti);
    EXPECT_EQ(letto.MC_SEZ_REG, atteso.MC_SEZ_REG);
    EXPECT_EQ(letto.MC_SEZ_IRR, atteso.MC_SEZ_IRR);
    EXPECT_EQ(letto.MAGG_SEZ_A_REG, atteso.MAGG_SEZ_A_REG);
    EXPECT_EQ(letto.MAGG_SEZ_A_IRR, atteso.MAGG_SEZ_A_IRR);
    EXPECT_EQ(letto.MAGG_SEZ_B_REG, atteso.MAGG_SEZ_B_REG);
    EXPECT_EQ(letto.MAGG_SEZ_B_IRR, atteso.MAGG_SEZ_B_IRR);
    EXPECT_EQ(letto.MAGG_SEZ_C_REG, atteso.MAGG_SEZ_C_REG);
    EXPECT_EQ(letto.MAGG_SEZ_C_IRR, atteso.MAGG_SEZ_C_IRR);
    EXPECT_EQ(letto.Acconti.PercRiduzione, atteso.Acconti.PercRiduzione);
    EXPECT_EQ(letto.Acconti.Acconti, atteso.Acconti.Acconti);
    EXPECT_EQ(letto.Acconti.TipoRiduzione, atteso.Acconti.TipoRiduzione);
    EXPECT_EQ(letto.Acconti.BaseRiduzione, atteso.Acconti.BaseRiduzione);
}

class FileCasoRIM : public ::testing::Test {
protected:
    test::CartellaTemporanea cartella;
};

TEST_F(FileCasoRIM, ScrittoELettoRigaPerRiga) {
    const CasoRIM caso = CasoDiProva();
    EXPECT_EQ(test::Riscritto(caso, RecordCasoRIM), kByteDiProva);

    ScriviByte("INP_RIM.DAP", kByteDiProva);
    ConfrontaCasi(LeggiCasoRIM("INP_RIM.DAP"), caso);
}

// The advances dialog closed without O.K. leaves 22 lines: a new case's advances.
TEST_F(FileCasoRIM, SenzaRigaAccontiQuelliDiUnNuovoCaso) {
    ScriviByte("INP_RIM.DAP", kByteDiProva.substr(0, kByteDiProva.rfind("10,1000")));
    CasoRIM atteso = CasoDiProva();
    atteso.Acconti = RecordAcconti{};
    ConfrontaCasi(LeggiCasoRIM("INP_RIM.DAP"), atteso);
}

// Each line replaces its own in the case of kByteDiProva.
TEST_F(FileCasoRIM, ValoriCheLaFinestraNonScriveRifiutati) {
    const struct {
        int riga;
        const char* testo;
    } casi[] = {
        {5, "-120.5,1,2,0"},               // negative area
        {5, "1E13,1,2,0"},                 // beyond what a box takes
        {5, "120.5,2,2,0"},                // a is 0 or 1
        {5, "120.5,1,2,-1"},               // c is 0 or 1
        {5, "120.5,1,101,0"},              // b from 0 to 100
        {5, "120.5,1,2.5,0"},              // b whole
        {5, "120.5,1,-1,0"},  {13, "-1"},  // floors
        {13, "40000"},                     // beyond a 16-bit count
        {14, "10,-20.25"},                 // elevation area
        {15, "0,3"},                       // elevation a
        {16, "0,101"},                     // elevation b
        {18, "-2"},                        // elevations surveyed
        {19, "-80,0"},                     // section volume
        {22, "1,5"},                       // section c
        {7, "abc,0,0,0"},                  // not a number
    };
    for (const auto& caso : casi)
        test::Rifiutato("INP_RIM.DAP", test::ConRiga(kByteDiProva, caso.riga, caso.testo), LeggiCasoRIM);
    // Short of a line, or missing.
    test::Rifiutato("INP_RIM.DAP", kByteDiProva.substr(0, kByteDiProva.find("7\r\n")), LeggiCasoRIM);
    test::Rifiutato("MANCA.DAP", std::nullopt, LeggiCasoRIM);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST_F(FileCasoRIM, TestiRilettiComeScritti) {
    test::TestiRiletti("INP_RIM.DAP", kByteDiProva, LeggiCasoRIM, RecordCasoRIM);
}

}  // namespace
}  // namespace velto
