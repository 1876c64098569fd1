// The design and works-direction button of the Euro conversion window.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmGEN_Conversione.h"
#include "registra_pdl.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// One lotto, one row: works of 1,936,270 Lire (1000 Euro exactly), advances
// of 1,000,000 Lire (516.456.. -> 516.46).
const std::string kCasoLire =
    "\"NORMALE\",\"NO\",1,1\r\n1,1\r\n5\r\n\"NO\",\"5\"\r\n"
    "\"1\",\"a\",\"5\",1936270,0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n"
    "0,1000000,\"\",1\r\n";
const std::string kCasoEuro =
    "\"NORMALE\",\"NO\",1,1\r\n1,1\r\n5\r\n\"NO\",\"5\"\r\n"
    "\"1\",\"a\",\"5\",1000,0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n"
    "0,516.46,\"\",1\r\n";

class ConversionePDL : public ::testing::Test {
protected:
    void SetUp() override {
        velto::RegistraPDL();
        ScriviByte("INP_PDL.DAP", kCasoLire);
    }
    // Presses the design and works-direction button, confirms, closes the window.
    static CatenaDialoghi& Converti(CatenaDialoghi& catena, const QString& esito) {
        return catena.Premi("frmGEN_Conversione", {}, "cmdConverti_4")
            .Controlla([](QWidget& f) {
                EXPECT_EQ(Figlio<QPushButton>(f, "cmdConverti_4")->text(), "PROGETTAZIONE E D.L. 1");
            })
            .Messaggio("I FILE DATI IN EURO VERRANNO SOVRASCRITTI")
            .Messaggio(esito)
            .Premi("frmGEN_Conversione", {}, "cmdESCI");
    }
    static void MostraFinestra() {
        auto& conversione = velto::Istanza<velto::frmGEN_Conversione>();
        conversione.Mostra();
    }
    velto::test::CartellaTemporanea cartella;
};

TEST_F(ConversionePDL, ScriveIFileInEuro) {
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
    CatenaDialoghi catena;
    Converti(catena, "CONVERSIONE ESEGUITA");
    catena.Esegui(MostraFinestra);
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(LeggiByte("INT_PDL_E.DAP"), "\"Comune di Roma\",\"Scuola\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), kCasoEuro);
}

TEST_F(ConversionePDL, SenzaIntestazioneNonCambiaNullaELoDice) {
    ScriviByte("INP_PDL_E.DAP", "caso euro precedente");
    CatenaDialoghi catena;
    Converti(catena, "INT_PDL.DAP");
    catena.Esegui(MostraFinestra);
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), "caso euro precedente");
    EXPECT_FALSE(std::filesystem::exists("INT_PDL_E.DAP"));
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), kCasoLire);
}

}  // namespace
