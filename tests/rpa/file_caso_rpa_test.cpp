// The topographic-survey case file: its 28 lines as the entry writes them,
// read back into the same fields, and what no data window can write refused.
#include <gtest/gtest.h>

#include <string>

#include "caso_parcella.h"
#include "file_caso_rpa.h"

namespace velto {
namespace {

using test::ScriviByte;

// 12.5 ha at 1:500 with slope 6 and b; 0.25 ha at 1:10.000 with c, d, e, f;
// 2.5 and 0.75 km of profile; 15 sections of 25 m (group 0) and the largest
// count at 18.5 m (group 17); 4 points; an agreed reduction of 10 % on the
// fees, advances of 1,000.
CasoRPA CasoDiProva() {
    CasoRPA caso;
    caso.ETTARI[1] = 12.5;
    caso.MAGG_A[1] = 6;
    caso.MAGG_B[1] = 1;
    caso.ETTARI[5] = 0.25;
    caso.MAGG_C[5] = 1;
    caso.MAGG_D[5] = 1;
    caso.MAGG_E[5] = 1;
    caso.MAGG_F[5] = 1;
    caso.KM = {2.5, 0.75};
    caso.LARGHEZZA_SEZ[0] = 25;
    caso.NUM_SEZ[0] = 15;
    caso.LARGHEZZA_SEZ[17] = 18.5;
    caso.NUM_SEZ[17] = 2147483647;
    caso.CAPISALDI = 4;
    caso.Acconti = {10, 1000, "CONCORDATA", 2};
    return caso;
}

std::string ByteDiProva() {
    std::string byte =
        "0,0,0,0,0,0,0\r\n"     // 1:200
        "12.5,6,1,0,0,0,0\r\n"  // 1:500
        "0,0,0,0,0,0,0\r\n"
        "0,0,0,0,0,0,0\r\n"
        "0,0,0,0,0,0,0\r\n"
        ".25,0,0,1,1,1,1\r\n"  // 1:10.000
        "2.5\r\n"              // km 1:2.000 / 1:200
        ".75\r\n"              // km 1:5.000 / 1:500
        "25,15\r\n";           // section group 0
    for (int j = 1; j < 17; ++j) byte += "0,0\r\n";
    return byte + "18.5,2147483647\r\n4\r\n10,1000,\"CONCORDATA\",2\r\n";
}

void ConfrontaCasi(const CasoRPA& letto, const CasoRPA& atteso) {
    EXPECT_EQ(letto.ETTARI, atteso.ETTARI);
    EXPECT_EQ(letto.MAGG_A, atteso.MAGG_A);
    for (const auto spunta : kSpunteRPA) EXPECT_EQ(letto.*spunta, atteso.*spunta);
    EXPECT_EQ(letto.KM, atteso.KM);
    EXPECT_EQ(letto.LARGHEZZA_SEZ, atteso.LARGHEZZA_SEZ);
    EXPECT_EQ(letto.NUM_SEZ, atteso.NUM_SEZ);
    EXPECT_EQ(letto.CAPISALDI, atteso.CAPISALDI);
    EXPECT_EQ(letto.Acconti.PercRiduzione, atteso.Acconti.PercRiduzione);
    EXPECT_EQ(letto.Acconti.Acconti, atteso.Acconti.Acconti);
    EXPECT_EQ(letto.Acconti.TipoRiduzione, atteso.Acconti.TipoRiduzione);
    EXPECT_EQ(letto.Acconti.BaseRiduzione, atteso.Acconti.BaseRiduzione);
}

class FileCasoRPA : public ::testing::Test {
protected:
    test::CartellaTemporanea cartella;
};

TEST_F(FileCasoRPA, ScrittoELettoRigaPerRiga) {
    const CasoRPA caso = CasoDiProva();
    EXPECT_EQ(test::Riscritto(caso, RecordCasoRPA), ByteDiProva());

    ScriviByte("INP_RPA.DAP", ByteDiProva());
    ConfrontaCasi(LeggiCasoRPA("INP_RPA.DAP"), caso);
}

// The advances dialog closed without O.K. leaves 27 lines: a new case's advances.
TEST_F(FileCasoRPA, SenzaRigaAccontiQuelliDiUnNuovoCaso) {
    const std::string byte = ByteDiProva();
    ScriviByte("INP_RPA.DAP", byte.substr(0, byte.rfind("10,1000")));
    CasoRPA atteso = CasoDiProva();
    atteso.Acconti = RecordAcconti{};
    ConfrontaCasi(LeggiCasoRPA("INP_RPA.DAP"), atteso);
}

// Each line replaces its own in the case of ByteDiProva.
TEST_F(FileCasoRPA, ValoriCheLaFinestraNonScriveRifiutati) {
    const struct {
        int riga;
        const char* testo;
    } casi[] = {
        {2, "-12.5,6,1,0,0,0,0"},  // negative hectares
        {2, "1E13,6,1,0,0,0,0"},   // beyond what a box takes
        {2, "12.5,-6,1,0,0,0,0"},  // negative slope
        {2, "12.5,6,2,0,0,0,0"},   // a check is 0 or 1
        {2, "12.5,6,1,0,0,0,-1"},
        {7, "-2.5"},           // km
        {9, "-25,15"},         // width
        {9, "25,-15"},         // count of sections
        {9, "25,2147483648"},  // beyond a 32-bit count
        {27, "-4"},            // points
        {27, "2147483648"},
        {8, "abc"},  // not a number
    };
    const std::string prova = ByteDiProva();
    for (const auto& caso : casi)
        test::Rifiutato("INP_RPA.DAP", test::ConRiga(prova, caso.riga, caso.testo), LeggiCasoRPA);
    // Short of a line, or missing.
    test::Rifiutato("INP_RPA.DAP", prova.substr(0, prova.find("4\r\n10,1000")), LeggiCasoRPA);
    test::Rifiutato("MANCA.DAP", std::nullopt, LeggiCasoRPA);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST_F(FileCasoRPA, TestiRilettiComeScritti) {
    test::TestiRiletti("INP_RPA.DAP", ByteDiProva(), LeggiCasoRPA, RecordCasoRPA);
}

}  // namespace
}  // namespace velto
