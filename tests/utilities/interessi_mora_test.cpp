// Late-payment interest: TUS.CFG read and refused, day counts across
// periods, the mean rate, simple and compound interest, equal dates.
#include "interessi_mora.h"

#include <gtest/gtest.h>

#include "avvisi_esempio.h"
#include "cartella_temporanea.h"
#include "data_odierna.h"
#include "errore_calcolo.h"
#include "errore_file.h"
#include "esempi_distribuiti.h"
#include "righe_in_piu.h"

namespace {

using namespace std::chrono;
using velto::CalcolaInteressiMora;
using velto::LeggiTUS;
using velto::PeriodoTUS;

sys_days G(int giorno, int mese, int anno) {
    return sys_days(year_month_day{year(anno), month(static_cast<unsigned>(mese)), day(static_cast<unsigned>(giorno))});
}

// 2000 at 5 %, 2001 at 4 %, 2002 on at 3 %; the last end is replaced by today.
const char* const kTUS =
    "3,\"prova\"\r\n"
    "\"01/01/2000\",\"31/12/2000\",5,\"a\"\r\n"
    "\"01/01/2001\",\"31/12/2001\",4,\"b\"\r\n"
    "\"01/01/2002\",\"31/12/2099\",3,\"c\"\r\n";

class InteressiMora : public ::testing::Test {
protected:
    void SetUp() override {
        velto::ImpostaOrologio([] { return velto::Data{15, 6, 2003}; });
        velto::test::ScriviByte("TUS.CFG", kTUS);
        periodi_ = LeggiTUS("TUS.CFG", velto::OggiGiorni());
    }
    velto::test::CartellaTemporanea cartella_;
    std::vector<PeriodoTUS> periodi_;
};

TEST_F(InteressiMora, LetturaDelFile) {
    ASSERT_EQ(periodi_.size(), 3u);
    EXPECT_EQ(periodi_[0].inizio, G(1, 1, 2000));
    EXPECT_EQ(periodi_[1].fine, G(31, 12, 2001));
    EXPECT_EQ(periodi_[2].fine, G(15, 6, 2003));  // today, not 2099
    EXPECT_EQ(periodi_[2].tasso, 3);
}

// F = 1.000.000. Working by hand:
//  01/07/2000-30/06/2002: 184 days at 5 (to 31/12/2000 with its last day),
//    365 at 4, 180 at 3: T 729, S 2920, rate 2920/729 = 4,005486968;
//    simple 1e6 x 2920/100/365 = 80.000; compound 1e6 x (1,04005487^(729/365) - 1) = 81.598.
//  01/07/2000-31/03/2001: 184 at 5 + 89 at 4: T 273, S 1276, 4,673992674, 34.958,9.
//  01/02/2001-03/03/2001: one period, 30 days at 4: 1e6 x 0,04 x 30/365 = 3.287,7.
//  3 % alone (2003): at 365 days both 30.000; at 366 simple 30.082,19,
//    compound 1e6 x (1,03^(366/365) - 1) = 30.083,06.
TEST_F(InteressiMora, CasiCalcolati) {
    struct Caso {
        sys_days d1, d2;
        bool composto;
        long giorni;
        const char* tasso;
        const char* interessi;
    };
    // clang-format off
    const Caso casi[] = {
        {G(1, 7, 2000), G(30, 6, 2002), false, 729, "4,005486968", "80.000"},
        {G(1, 7, 2000), G(30, 6, 2002), true,  729, "4,005486968", "81.598"},
        {G(1, 7, 2000), G(31, 3, 2001), false, 273, "4,673992674", "34.959"},
        {G(1, 7, 2000), G(31, 3, 2001), true,  273, "4,673992674", "34.959"},
        {G(1, 2, 2001), G(3, 3, 2001),  false, 30,  "4,000000000", "3.288"},
        {G(1, 1, 2003), G(1, 1, 2004),  false, 365, "3,000000000", "30.000"},
        {G(1, 1, 2003), G(1, 1, 2004),  true,  365, "3,000000000", "30.000"},
        {G(1, 1, 2003), G(2, 1, 2004),  false, 366, "3,000000000", "30.082"},
        {G(1, 1, 2003), G(2, 1, 2004),  true,  366, "3,000000000", "30.083"},
        // Beyond today: the last period's rate runs on to d2.
        {G(1, 1, 2099), G(31, 12, 2099), false, 364, "3,000000000", "29.918"},
        // Equal dates: no day, the period's rate, no interest.
        {G(5, 5, 2001), G(5, 5, 2001),  true,  0,   "4,000000000", ""},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        const auto r = CalcolaInteressiMora(periodi_, caso.d1, caso.d2, 1000000, caso.composto);
        SCOPED_TRACE(std::to_string(caso.giorni) + (caso.composto ? " composto" : " semplice"));
        EXPECT_EQ(r.giorni, caso.giorni);
        EXPECT_EQ(r.testoTasso, caso.tasso);
        EXPECT_EQ(r.testoInteressi, caso.interessi);
    }
}

// A period wholly between the two ends counts all its days: T = d2 - d1.
TEST_F(InteressiMora, PeriodiInteriContanoOgniGiorno) {
    const auto r = CalcolaInteressiMora(periodi_, G(15, 12, 2000), G(10, 1, 2003), 0, false);
    EXPECT_EQ(r.giorni, (G(10, 1, 2003) - G(15, 12, 2000)).count());
    EXPECT_EQ(r.testoInteressi, "");  // a zero fee
}

// Every malformed file is refused naming the file, with the line at fault.
TEST_F(InteressiMora, FileMalformati) {
    struct Caso {
        const char* byte;
        const char* motivo;
    };
    // clang-format off
    const Caso casi[] = {
        {"0,\"x\"\r\n", "FUORI DAI LIMITI"},
        {"101,\"x\"\r\n", "FUORI DAI LIMITI"},
        {"2,\"x\"\r\n\"01/01/2000\",\"31/12/2000\",5,\"a\"\r\n", "FINISCE PRIMA"},
        {"1,\"x\"\r\n\"2000/01/01\",\"31/12/2000\",5,\"a\"\r\n", "(RIGA 2) DATA NON NELLA FORMA"},
        {"1,\"x\"\r\n\"31/02/2000\",\"31/12/2000\",5,\"a\"\r\n", "DATA NON NELLA FORMA"},
        {"1,\"x\"\r\n\"01/01/2000\",\"31-12/2000\",5,\"a\"\r\n", "DATA NON NELLA FORMA"},
        {"1,\"x\"\r\n\"01/01/2000\",\"31/12/200\",5,\"a\"\r\n", "DATA NON NELLA FORMA"},
        {"1,\"x\"\r\n\"01/01/2000\",\"31/12/2000\",101,\"a\"\r\n", "FUORI DAI LIMITI"},
        {"1,\"x\"\r\n\"01/01/2000\",\"31/12/2000\",\"cinque\",\"a\"\r\n", "NON È UN NUMERO"},
        {"1,\"x\"\r\n\"01/01/2000\",\"31/12/1999\",5,\"a\"\r\n", "FINISCE PRIMA DI INIZIARE"},
        {"2,\"x\"\r\n\"01/01/2000\",\"31/12/2000\",5,\"a\"\r\n\"02/01/2001\",\"31/12/2001\",4,\"b\"\r\n",
         "(RIGA 3) IL PERIODO NON INIZIA IL GIORNO DOPO"},
        {"2,\"x\"\r\n\"01/01/2000\",\"31/12/2000\",5,\"a\"\r\n\"31/12/2000\",\"31/12/2001\",4,\"b\"\r\n",
         "NON INIZIA IL GIORNO DOPO"},
        // Start dates the pickers cannot show: from year 900 compound interest would overflow.
        {"1,\"c\"\r\n\"01/01/0900\",\"31/12/2100\",100,\"x\"\r\n",
         "IL DATO N. 3 (RIGA 2) VALE \"01/01/0900\", FUORI DALLE DATE AMMESSE (DAL 01/01/1900 AL 31/12/2099)"},
        {"1,\"c\"\r\n\"31/12/1899\",\"31/12/2000\",5,\"x\"\r\n", "(RIGA 2) VALE \"31/12/1899\", FUORI DALLE DATE"},
        {"2,\"c\"\r\n\"01/01/2000\",\"31/12/2099\",5,\"a\"\r\n\"01/01/2100\",\"01/01/2101\",4,\"b\"\r\n",
         "(RIGA 3) VALE \"01/01/2100\", FUORI DALLE DATE"},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        velto::test::ScriviByte("TUS.CFG", caso.byte);
        SCOPED_TRACE(caso.byte);
        try {
            LeggiTUS("TUS.CFG", G(1, 1, 2003));
            ADD_FAILURE() << "accettato";
        } catch (const velto::ErroreFile& errore) {
            EXPECT_EQ(errore.file(), "TUS.CFG");
            EXPECT_NE(errore.messaggio().find(caso.motivo), std::string::npos) << errore.messaggio();
        }
    }
    std::filesystem::remove("TUS.CFG");
    EXPECT_THROW(LeggiTUS("TUS.CFG", G(1, 1, 2003)), velto::ErroreFile);
}

// A period added without raising the count is refused, naming the count
// and the periods found; blank lines after the last period are no periods.
TEST_F(InteressiMora, PeriodiOltreIlConteggio) {
    for (const auto& caso :
         velto::test::CasiRigheInPiu(kTUS, "\"01/01/2100\",\"31/12/2100\",8,\"d\"\r\n", 3, "IL DATO N. 1 (RIGA 1) ")) {
        SCOPED_TRACE(caso.nome);
        velto::test::ScriviByte("TUS.CFG", caso.byte);
        try {
            EXPECT_EQ(LeggiTUS("TUS.CFG", G(1, 1, 2003)).size(), 3u);
            EXPECT_FALSE(caso.motivo) << "read whole";
        } catch (const velto::ErroreFile& errore) {
            EXPECT_EQ(errore.messaggio(), "IL FILE TUS.CFG NON È LEGGIBILE:\n\n" + caso.motivo.value_or(""));
        }
    }
}

// The first and last days the pickers show are start dates that read; the
// end of the last period, replaced by today, may lie beyond them.
TEST_F(InteressiMora, DateAiLimitiDeiSelettori) {
    velto::test::ScriviByte(
        "TUS.CFG", "2,\"x\"\r\n\"01/01/1900\",\"30/12/2099\",5,\"a\"\r\n\"31/12/2099\",\"31/12/9999\",4,\"b\"\r\n");
    const auto periodi = LeggiTUS("TUS.CFG", G(1, 1, 2003));
    ASSERT_EQ(periodi.size(), 2u);
    EXPECT_EQ(periodi[0].inizio, velto::kPrimaDataTUS);
    EXPECT_EQ(periodi[1].inizio, velto::kUltimaDataTUS);
}

// Over the pickers' whole span, at 100 % compound on the largest fee, the
// interest is a number (1E+12 x 2^(73048/365), 73 digits); from year 900,
// which no file passes, it is not: an ErroreCalcolo, not a number text.
TEST(InteressiMoraEstremi, FinitiNeiLimitiDeiSelettori) {
    const std::vector<PeriodoTUS> secoli = {{velto::kPrimaDataTUS, velto::kUltimaDataTUS, 100}};
    const auto r = CalcolaInteressiMora(secoli, velto::kPrimaDataTUS, velto::kUltimaDataTUS, 1e12, true);
    EXPECT_EQ(r.giorni, 73048);
    std::string cifre = r.testoInteressi;
    std::erase(cifre, '.');
    EXPECT_EQ(cifre.size(), 73u) << r.testoInteressi;

    const std::vector<PeriodoTUS> anno900 = {{G(1, 1, 900), G(1, 1, 2003), 100}};
    try {
        CalcolaInteressiMora(anno900, G(1, 1, 900), G(1, 1, 2003), 1e12, true);
        ADD_FAILURE() << "an interest beyond every number";
    } catch (const velto::ErroreCalcolo& errore) {
        EXPECT_STREQ(errore.what(), "GLI INTERESSI DI MORA SUPERANO OGNI IMPORTO CHE IL PROGRAMMA PUÒ SCRIVERE");
    }
}

// Dates in the other forms.
TEST_F(InteressiMora, FormeDelleDate) {
    velto::test::ScriviByte("TUS.CFG",
                            "2,\"x\"\r\n\"1-1-95\",\"31.12.29\",5,\"a\"\r\n\"01/01/2030\",\"xx\",4,\"b\"\r\n");
    EXPECT_THROW(LeggiTUS("TUS.CFG", G(1, 1, 2003)), velto::ErroreFile);  // the last end is read as any item
    velto::test::ScriviByte("TUS.CFG",
                            "2,\"x\"\r\n\"1-1-95\",\"31.12.29\",5,\"a\"\r\n\"01/01/2030\",\"1/1/2031\",4,\"b\"\r\n");
    const auto periodi = LeggiTUS("TUS.CFG", G(1, 1, 2003));
    ASSERT_EQ(periodi.size(), 2u);
    EXPECT_EQ(periodi[0].inizio, G(1, 1, 1995));
    EXPECT_EQ(periodi[0].fine, G(31, 12, 2029));
}

// The example shipped with the program reads, says its rates are examples,
// and is told as one, read for the input of the window that reads it.
TEST_F(InteressiMora, EsempioDelProgramma) {
    const auto esempio = velto::test::CartellaEsempi() / "TUS.CFG";
    velto::test::AvvisiEsempio avvisi;
    const auto periodi = LeggiTUS(esempio, G(1, 1, 2020));
    EXPECT_EQ(avvisi.avvisi, std::vector<std::string>{esempio.string() + " per l'inserimento"});
    EXPECT_EQ(periodi.front().inizio, G(1, 1, 1990));
    const std::string byte = velto::test::LeggiByte(esempio);
    EXPECT_NE(byte.find("ESEMPIO"), std::string::npos);
    std::size_t righe = 0;
    for (std::size_t a = byte.find('\n'); a != std::string::npos; a = byte.find('\n', a + 1), ++righe)
        EXPECT_EQ(byte[a - 1], '\r') << a;
    EXPECT_EQ(righe, periodi.size() + 1);
}

}  // namespace
