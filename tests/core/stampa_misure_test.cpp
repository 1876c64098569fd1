#include <gtest/gtest.h>

#include <filesystem>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "stampa_misure.h"
#include "velto_gen.h"

namespace velto {
namespace {

std::string Destra(const std::string& t, std::size_t n) { return std::string(n - t.size(), ' ') + t; }

class StampaMisure : public ::testing::Test {
protected:
    void SetUp() override {
        Gen = StatoGenerale{};
        Gen.ModoLire = -1;
        Gen.CanaleDocumento.Apri("OUT_PDL.DOC");
    }
    test::CartellaTemporanea cartella;
};

TEST_F(StampaMisure, OrdinaUnisceEPrendeOgniRecord) {
    // Twelve records: the eight of period 4 at 1.20 merge into one, the two of
    // period 5 at 1.00 into one; period 3 sorts first, the 0.70 record stays
    // after the 1.00 one of its period (stable sort).
    std::string contemp = "5,1,10000000\r\n3,1,3000000\r\n5,1,5000000\r\n5,.7,2000000\r\n";
    for (int i = 0; i < 8; ++i) contemp += "4,1.2,1000000\r\n";
    test::ScriviByte("contemp", contemp);

    double onorario = 0;
    std::string testo;
    StampaMisureContabilita(onorario, testo);

    // (3, 1.00, 3,000,000): 0.966 x 1.3225 = 1.277535 -> 1,27753 %; fee 38,325.9.
    // (4, 1.20, 8,000,000): 2,000,000 to fill bracket 1 at 1,53304 %, x 1.2 =
    //   36,792.96; 6,000,000 in bracket 2 at 1,40528 %, x 1.2 = 101,180.16.
    // (5, 1.00, 15,000,000): 9,000,000 to fill bracket 2 at 1,68634 % =
    //   151,770.6; 6,000,000 in bracket 3 at 1,53304 % = 91,982.4.
    // (5, 0.70, 2,000,000): bracket 3 at 1,53304 %, x 0.7 = 21,462.56.
    // Totals 28,000,000 and 441,511.
    const auto linea = [](const char* perc, const char* coeff, const char* parte, const char* fee) {
        return std::string("\n ") + perc + "% x " + coeff + " x " + Destra(parte, 15) + " = " + Destra(fee, 15);
    };
    const std::string atteso =
        std::string("MISURE E CONTABILITÀ LAVORI ( tab. E )") + linea("1,27753", "1,00", "3.000.000", "38.325") +
        linea("1,53304", "1,20", "2.000.000", "36.792") + linea("1,40528", "1,20", "6.000.000", "101.180") +
        linea("1,68634", "1,00", "9.000.000", "151.770") + linea("1,53304", "1,00", "6.000.000", "91.982") +
        linea("1,53304", "0,70", "2.000.000", "21.462") + "\r\n" + std::string(22, ' ') +
        "------------------------------ \r\n" + std::string(9, ' ') + "Totali  " + "  " + Destra("28.000.000", 15) +
        "   " + Destra("441.511", 15) + "\r\n";
    EXPECT_EQ(Gen.CanaleDocumento.testo(), atteso);
    EXPECT_EQ(onorario, 441511);
    EXPECT_EQ(testo, "441.511");
    EXPECT_FALSE(std::filesystem::exists("contemp"));
}

TEST_F(StampaMisure, UnContempIlleggibileVieneRimosso) {
    // Not a number; then what no statement writes: a period out of the
    // tariff's five, an amount beyond the amount boxes.
    for (const char* record : {"5,1,trenta", "6,1,1000", "0,1,1000", "5,1,1E300", "5,1,-1000000000001"}) {
        SCOPED_TRACE(record);
        test::ScriviByte("contemp", "4,1,2000\r\n" + std::string(record) + "\r\n");
        double onorario = 0;
        std::string testo;
        EXPECT_THROW(StampaMisureContabilita(onorario, testo), ErroreFile);
        EXPECT_FALSE(std::filesystem::exists("contemp"));
    }
}

// A damaged record whose coefficient has 200 digits would make the Tab. E
// fee infinite, a figure no statement can print: the coefficients of the
// types of works (and 0) are the only ones read, the error names the file
// and the item, and nothing but that error leaves the section.
TEST_F(StampaMisure, CoefficienteDiNessunTipoDiLavori) {
    const std::string ammessi = ", CHE NON È UN COEFFICIENTE DELLA TAB. E (1, 1.2, 1.1, 1.4, .7 O 0)";
    const std::pair<std::string, std::string> casi[] = {
        {std::string(200, '9'), "IL DATO N. 5 (RIGA 2) VALE 1E+200" + ammessi},
        {"-1", "IL DATO N. 5 (RIGA 2) VALE -1" + ammessi},
        {"1.3", "IL DATO N. 5 (RIGA 2) VALE 1.3" + ammessi},
        {"1.20000001", "IL DATO N. 5 (RIGA 2) VALE 1.20000001" + ammessi},
    };
    for (const auto& [coefficiente, motivo] : casi) {
        SCOPED_TRACE(coefficiente);
        test::ScriviByte("contemp", "4,1.2,2000\r\n5," + coefficiente + ",1000000\r\n");
        double onorario = 0;
        std::string testo;
        try {
            StampaMisureContabilita(onorario, testo);
            ADD_FAILURE() << "read";
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), "contemp");
            EXPECT_EQ(e.motivo(), motivo);
        }
        EXPECT_FALSE(std::filesystem::exists("contemp"));
    }
}

// A case entered by an earlier installation may hold 0 for works accounting
// whose dialog was closed with no choice: it still reads, and its fee is 0
// (period 5, bracket 1: 0.966 x 1.9044 = 1.8396504 -> 1,83965 %; the line
// names the coefficient as the statements always have for one of no type).
TEST_F(StampaMisure, CoefficienteZeroNonDaOnorario) {
    test::ScriviByte("contemp", "5,0,3000000\r\n");
    double onorario = -1;
    std::string testo;
    StampaMisureContabilita(onorario, testo);
    EXPECT_EQ(onorario, 0);
    EXPECT_EQ(testo, "0");
    EXPECT_EQ(Gen.CanaleDocumento.testo(),
              "MISURE E CONTABILITÀ LAVORI ( tab. E )\n 1,83965% x 1,00 x " + Destra("3.000.000", 15) + " = " +
                  Destra("0", 15) + "\r\n" + std::string(22, ' ') + "------------------------------ \r\n" +
                  std::string(9, ' ') + "Totali  " + "  " + Destra("3.000.000", 15) + "   " + Destra("0", 15) + "\r\n");
}

TEST_F(StampaMisure, IlFileDiAppoggioNonSopravviveAllaParcella) {
    {
        FileContemp contemp;
        contemp.Scrivi({5, 0.7, 150000000});
        contemp.Scrivi({4, 1.2, 80000000});
        contemp.Chiudi();
        EXPECT_EQ(test::LeggiByte("contemp"), "5,.7,150000000\r\n4,1.2,80000000\r\n");
    }  // a statement that stops here
    EXPECT_FALSE(std::filesystem::exists("contemp"));

    // A statement without works accounting leaves an older file alone.
    test::ScriviByte("contemp", "5,1,1\r\n");
    { FileContemp contemp; }
    EXPECT_TRUE(std::filesystem::exists("contemp"));
}

}  // namespace
}  // namespace velto
